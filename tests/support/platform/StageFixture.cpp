#include "support/platform/StageFixture.h"

#include "platform/display/QtGraphics.h"
#include "platform/display/StageWindow.h"
#include "platform/display/TextField.h"
#include "platform/runtime/QtText.h"
#include "platform/runtime/Text.h"
#include "support/platform/WaitUntil.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

namespace support {

using platform::DisplayObject;
using platform::Milliseconds;
using platform::Point;
using platform::StageWindow;
using platform::TextField;

namespace {

QPointF inWindow(const StageWindow& window, Point point) {
    return QPointF(point.x, point.y) / window.pixelRatio();
}

void sendMouse(StageWindow& window, QEvent::Type type, Point point) {
    const QPointF position = inWindow(window, point);
    const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, position, window.mapToGlobal(position), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

/// Goes the way of a real touch screen's events, through the window system.
void sendTouch(StageWindow& window, QEvent::Type type, Point point) {
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    const QPoint position = inWindow(window, point).toPoint();
    QTest::QTouchEventSequence touch = QTest::touchEvent(&window, touchScreen);
    if (type == QEvent::MouseButtonPress) {
        touch.press(0, position);
    } else if (type == QEvent::MouseMove) {
        touch.move(0, position);
    } else {
        touch.release(0, position);
    }
}

/// `type` is the mouse's event, which stands for the finger's too.
void sendPointer(StageWindow& window, StageFixture::Pointer pointer, QEvent::Type type, Point point) {
    if (pointer == StageFixture::Pointer::Finger) {
        sendTouch(window, type, point);
    } else {
        sendMouse(window, type, point);
    }
}

void sendKey(StageWindow& window, QKeyCombination key, const QString& text = {}) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key.key(), key.keyboardModifiers(), text);
        QCoreApplication::sendEvent(&window, &event);
    }
}

void waitForWindow(const StageWindow& window) {
    if (!waitUntil([&window] { return window.isExposed() && window.isActive(); })) {
        throw std::runtime_error("The window did not open");
    }
}

void collectShown(const DisplayObject& object, platform::Sprite::Children& shown) {
    if (const platform::Sprite* sprite = object.asSprite()) {
        for (const auto& child : sprite->children()) {
            if (child->visible() && child->alpha() > 0) {
                shown.push_back(child);
                collectShown(*child, shown);
            }
        }
    }
}

}  // namespace

StageFixture::StageFixture(platform::PixelSize size) : stage(size, {scheduler, random, sounds, links}) {
    waitForWindow(stage.window());
}

StageFixture::~StageFixture() = default;

void StageFixture::settle(Milliseconds limit) {
    const Milliseconds end = scheduler.now() + limit;
    for (auto due = scheduler.nextDueTime(); due && *due <= end; due = scheduler.nextDueTime()) {
        advance(std::max(*due - scheduler.now(), Milliseconds{0}));
    }
}

std::vector<std::string> StageFixture::visibleTexts() const {
    std::vector<std::string> texts;
    for (const auto& field : findAll<TextField>()) {
        if (std::string text = field->displayedText(); !text.empty()) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

bool StageFixture::shows(std::string_view text) const {
    return std::ranges::count(visibleTexts(), text) > 0;
}

bool StageFixture::showsPart(std::string_view part) const {
    return std::ranges::any_of(visibleTexts(), [part](const auto& text) { return platform::contains(text, part); });
}

std::shared_ptr<DisplayObject> StageFixture::find(std::string_view textOrName) const {
    const auto shown = shownObjects(stage);
    const auto found = std::find_if(shown.rbegin(), shown.rend(), [textOrName](const auto& object) {
        const auto* field = dynamic_cast<const TextField*>(object.get());
        return object->name() == textOrName || (field != nullptr && field->displayedText() == textOrName);
    });
    return found == shown.rend() ? nullptr : *found;
}

Point StageFixture::centreOf(const DisplayObject& object) const {
    return object.boundsIn(stage).centre();
}

void StageFixture::press(Point point) {
    _pointerPosition = point;
    sendPointer(stage.window(), pointer, QEvent::MouseButtonPress, point);
}

void StageFixture::moveTo(Point point) {
    _pointerPosition = point;
    sendPointer(stage.window(), pointer, QEvent::MouseMove, point);
}

void StageFixture::release() {
    sendPointer(stage.window(), pointer, QEvent::MouseButtonRelease, _pointerPosition);
}

void StageFixture::tap(Point point) {
    press(point);
    release();
    advance(TAP_TIME);
}

void StageFixture::tap(std::string_view textOrName) {
    auto object = find(textOrName);
    const bool isWithinReach = object != nullptr && stage.area().contains(centreOf(*object));
    if (!isWithinReach) {
        throw std::runtime_error('"' + std::string(textOrName) +
                                 (object ? "\" lies off the stage" : "\" is not shown") +
                                 ". The texts are: " + platform::join(visibleTexts(), " | "));
    }
    // The tap may be the end of the object, as it would be for a user.
    const Point centre = centreOf(*std::exchange(object, nullptr));
    tap(centre);
}

void StageFixture::doubleTap(Point point) {
    tap(point);
    tap(point);
}

void StageFixture::drag(Point from, Point to, Milliseconds duration) {
    const auto steps = std::max<Milliseconds::rep>(duration / platform::Scheduler::FRAME_INTERVAL, 1);
    press(from);
    for (auto left = steps - 1; left >= 0; --left) {
        advance(platform::Scheduler::FRAME_INTERVAL);
        moveTo(to + (from - to) * (static_cast<double>(left) / static_cast<double>(steps)));
    }
    release();
}

void StageFixture::turnWheel(Point point, int notches) {
    StageWindow& window = stage.window();
    const QPointF position = inWindow(window, point);
    QWheelEvent event(position, window.mapToGlobal(position), {}, {0, -notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &event);
}

void StageFixture::type(std::string_view text) {
    for (const char32_t character : platform::toQt(text).toStdU32String()) {
        if (QChar::requiresSurrogates(character)) {
            // No keyboard has a key for it.
            QInputMethodEvent event;
            event.setCommitString(QString::fromUcs4(&character, 1));
            QCoreApplication::sendEvent(stage.window().focusObject(), &event);
        } else {
            sendKey(stage.window(), Qt::Key_unknown, QString::fromUcs4(&character, 1));
        }
    }
}

void StageFixture::pressKey(Key key) {
    static const std::map<Key, QKeyCombination> KEYS{
        {Key::Enter, Qt::Key_Return},      {Key::Backspace, Qt::Key_Backspace}, {Key::Escape, Qt::Key_Escape},
        {Key::Tab, Qt::Key_Tab},           {Key::Left, Qt::Key_Left},           {Key::SelectAll, Qt::CTRL | Qt::Key_A},
        {Key::Copy, Qt::CTRL | Qt::Key_C}, {Key::Paste, Qt::CTRL | Qt::Key_V},
    };
    sendKey(stage.window(), KEYS.at(key));
}

void StageFixture::minimise() {
    stage.window().setWindowStates(Qt::WindowMinimized);
}

void StageFixture::restore() {
    stage.window().setWindowStates(Qt::WindowNoState);
}

bool StageFixture::drawFrame() {
    if (!stage.window().isFrameRequested()) {
        return false;
    }
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&stage.window(), &request);
    return true;
}

platform::Bitmap StageFixture::screenshot() {
    QImage picture = stage.window().grabWindow();
    picture.setDevicePixelRatio(1);
    return platform::QtBitmap::from(picture.copy());
}

void StageFixture::saveScreenshot(const std::filesystem::path& pngFile) {
    if (!(std::ofstream(pngFile, std::ios::binary) << screenshot().encodePng())) {
        throw std::runtime_error("Could not write " + pngFile.string());
    }
}

platform::Sprite::Children StageFixture::shownObjects(const DisplayObject& within) {
    platform::Sprite::Children shown;
    collectShown(within, shown);
    return shown;
}

}  // namespace support
