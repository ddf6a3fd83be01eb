/*
 * Runs at most one `TextEditor` at a time, made afresh for each edit, and passes its events on as
 * its own. `_text` is the copy that outlives the editor.
 */
#include "platform/controls/TextInput.h"

#include "platform/controls/TextEditor.h"
#include "platform/display/TextField.h"

#include <utility>

namespace platform {

TextInput::TextInput() = default;

TextInput::~TextInput() = default;

void TextInput::beginEditing(TextField& field) {
    // Ending the previous edit sends `FOCUS_OUT`, whose listeners may let go of this object.
    const auto alive = keepAlive();
    endEditing();
    if (field.stage() == nullptr) {
        return;
    }
    _text = field.text();
    _editor = std::make_shared<TextEditor>(field, _maxChars);
    _editor->addEventListener(TextEditor::EDITED, this, &TextInput::takeEditedText);
    _editor->addEventListener(TextEditor::ACCEPTED, this, [this] { dispatchEvent(Event(ENTER)); });
    _editor->addEventListener(TextEditor::DISMISSED, this, &TextInput::endEditing);
    dispatchEvent(Event(FOCUS_IN));
}

void TextInput::endEditing() {
    // The member is emptied before anything is sent, so listeners find `isEditing()` false and a
    // nested call does nothing.
    if (const auto editor = std::exchange(_editor, nullptr)) {
        editor->close();
        dispatchEvent(Event(FOCUS_OUT));
    }
}

void TextInput::setText(std::string text) {
    _text = std::move(text);
    if (_editor != nullptr) {
        _editor->setText(_text);
    }
}

void TextInput::takeEditedText() {
    // Edits that leave the text as it was, such as one cut back to the limit, send no `CHANGE`.
    if (std::string edited = _editor->text(); edited != _text) {
        _text = std::move(edited);
        dispatchEvent(Event(CHANGE));
    }
}

}  // namespace platform
