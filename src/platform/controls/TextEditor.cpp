/*
 * Lays a Qt Quick `TextInput` item over a text field and turns the item's signals into `EDITED`,
 * `ACCEPTED` and `DISMISSED`. The constructor makes the item, copies the field's look and text
 * into it and connects the signals before it takes the keyboard focus. `follow` places the item
 * from the field's transform, and ends in `dismiss` once the field is gone or hidden. `dismiss`
 * only announces the end: the item itself goes in `close`, which the event's listener or the
 * destructor calls.
 */
#include "platform/controls/TextEditor.h"

#include "platform/display/QtFonts.h"
#include "platform/display/QtGraphics.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextLayout.h"
#include "platform/runtime/QtText.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QSignalMapper>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

/// The values of the editor's `echoMode`.
constexpr int ECHO_NORMAL = 0;
constexpr int ECHO_PASSWORD = 2;

constexpr Colour SELECTION_COLOUR = 0x2F7FC1;

/// The item belongs to the window.
QQuickItem* createItem(StageWindow& window) {
    QQmlComponent component(&window.qmlEngine());
    component.setData("import QtQuick; TextInput { selectByMouse: true; clip: true }", {});
    auto* item = qobject_cast<QQuickItem*>(component.create());
    // A failure to load or create the QML gives null here, and the reason is in `errorString`.
    if (item == nullptr) {
        throw std::runtime_error("Text cannot be edited: " + component.errorString().toStdString());
    }
    // The two parents do different work: the `QObject` parent destroys the item along with the
    // window's content, and the parent item is what it is drawn in.
    item->setParent(window.contentItem());
    item->setParentItem(window.contentItem());
    // Qt scales an item about its centre by default. With that, an item 100 wide at scale 2 would
    // begin 50 to the left of the position that `follow` gives it.
    item->setTransformOrigin(QQuickItem::TopLeft);
    return item;
}

}  // namespace

// `_item` is made from `_window`, so `_window` has to stay declared before it. The field is held
// weakly: an edit does not keep it alive.
TextEditor::TextEditor(TextField& field, std::size_t maxChars)
    : _field(sharedFrom(&field)), _maxChars(maxChars), _window(&field.stage()->window()), _item(createItem(*_window)) {
    _window->showOverlay(*this);
    takeFormatOf(field);
    setText(field.text());
    follow();

    // Qt sends `textEdited` for the user's changes only, so neither `setText` nor the correction
    // made here comes back as another edit. The text is corrected first, so that listeners read
    // what is kept.
    onSignal(SIGNAL(textEdited()), [this] {
        keepToOneShortLine();
        dispatchEvent(Event(EDITED));
    });
    onSignal(SIGNAL(accepted()), [this] { dispatchEvent(Event(ACCEPTED)); });
    field.addEventListener(DisplayObject::REMOVED_FROM_STAGE, this, &TextEditor::dismiss);

    _item->forceActiveFocus();
    QGuiApplication::inputMethod()->show();
}

TextEditor::~TextEditor() {
    close();
}

// May run twice, since the destructor calls it again. Callbacks and listeners go first, so that
// whatever hiding the item sets off finds nobody to tell.
void TextEditor::close() {
    cancelCallbacks();
    removeAllEventListeners();
    if (_window != nullptr) {
        _window->removeOverlay(*this);
    }
    if (QQuickItem* item = std::exchange(_item, nullptr)) {
        item->setFocus(false);
        item->setVisible(false);

        // The item may be in the middle of the key press that led here.
        item->deleteLater();
    }
}

// Needs the item, so it must not be called after `close`.
std::string TextEditor::text() const {
    return _item->property("text").toString().toStdString();
}

void TextEditor::setText(std::string_view text) {
    if (_item != nullptr) {
        _item->setProperty("text", toQt(text));
    }
}

// Opacity is the product of the containers' alphas: 0.5 inside 0.8 gives 0.4. The field's own
// alpha is left out, so a listener can make the field transparent beneath the editor without
// fading the editor, whereas making it invisible ends the edit.
void TextEditor::follow() {
    const auto field = _field.lock();
    bool isShown = field != nullptr && field->visible();
    double opacity = 1;
    for (const Sprite* sprite = isShown ? field->parent() : nullptr; sprite != nullptr; sprite = sprite->parent()) {
        isShown = isShown && sprite->visible();
        opacity *= sprite->alpha();
    }
    if (!isShown) {
        dismiss();
        return;
    }
    // Qt places items in units that are independent of the screen's pixel ratio. At a ratio of 2,
    // a field at 300 with scale 1 gets an item at 150 with scale 0.5.
    const Matrix toWindow =
        field->globalTransform().then(Matrix::scaling(1 / _window->pixelRatio(), 1 / _window->pixelRatio()));
    _item->setPosition({toWindow.tx, toWindow.ty});
    _item->setScale(toWindow.a);
    // The size is the unscaled one, because the item's scale already applies to it.
    _item->setSize(toQt(field->localBounds()).size());
    _item->setOpacity(opacity);
}

// A listener may drop the last reference to the editor, as `TextInput::endEditing` does, so the
// editor holds itself until the event has gone round.
void TextEditor::dismiss() {
    const auto alive = keepAlive();

    // What an input method is still composing counts as typed.
    QGuiApplication::inputMethod()->commit();
    dispatchEvent(Event(DISMISSED));
}

void TextEditor::takeFormatOf(const TextField& field) {
    _item->setProperty("font", fontOf(field, field.fontSize()));
    _item->setProperty("color", toQtColour(field.colour()));
    _item->setProperty("selectionColor", toQtColour(SELECTION_COLOUR));
    _item->setProperty("echoMode", field.masked() ? ECHO_PASSWORD : ECHO_NORMAL);
    _item->setProperty("passwordCharacter", QString(TextLayout::MASK));
    // The item's property knows only the plain alignments, so the extra flag is masked off.
    _item->setProperty("horizontalAlignment", static_cast<int>(toQt(field.hAlign()) & ~Qt::AlignAbsolute));
    _item->setProperty("verticalAlignment",
                       static_cast<int>(field.vAlign() == VAlign::Top ? Qt::AlignTop : Qt::AlignVCenter));
    _item->setProperty("topPadding", field.vAlign() == VAlign::Top ? 1 : 0);
    _item->setProperty("leftPadding", TextLayout::GUTTER);
    _item->setProperty("rightPadding", TextLayout::GUTTER);
}

void TextEditor::onSignal(const char* signal, std::function<void()> function) {
    // The editor's class is private to Qt, so its signals are known only by name, and a name cannot be connected to a
    // function directly.
    auto* mapper = new QSignalMapper(_item);
    // A mapper passes on nothing for a sender without a mapping. The number itself is not used.
    mapper->setMapping(_item, 0);
    QObject::connect(_item, signal, mapper, SLOT(map()));
    QObject::connect(mapper, &QSignalMapper::mappedInt,
                     [owner = OwnerRef(*this), function = std::move(function)] { owner.call(function); });
}

// Cuts from the end of what stands before the caret, where typed or pasted text has just gone in.
// With a limit of 6, pasting "XY" after "ab" in "abcde" leaves "abX" before the caret and "cde"
// after it. The inner `min` keeps the unsigned subtraction from wrapping when `after` alone
// exceeds the limit; `before` is then emptied and `after` stays whole.
void TextEditor::keepToOneShortLine() {
    // Qt's own limit counts UTF-16 units, and would cut a character in half.
    const QString edited = _item->property("text").toString();
    const int caret = _item->property("cursorPosition").toInt();
    std::u32string before = edited.left(caret).toStdU32String();
    const std::u32string after = edited.mid(caret).toStdU32String();
    if (_maxChars > 0) {
        before.resize(std::min(before.size(), _maxChars - std::min(after.size(), _maxChars)));
    }
    // Line breaks and tabs are control characters. Each becomes one space, so the length stays
    // within the limit.
    std::ranges::replace_if(before, [](char32_t c) { return QChar::category(c) == QChar::Other_Control; }, U' ');

    const QString head = QString::fromStdU32String(before);
    if (const QString kept = head + QString::fromStdU32String(after); kept != edited) {
        // Setting the text moves the caret, so it is put back afterwards. Its position counts
        // UTF-16 units, as `head.size()` does and `before.size()` does not.
        _item->setProperty("text", kept);
        _item->setProperty("cursorPosition", head.size());
    }
}

}  // namespace platform
