#pragma once

#include "platform/events/EventDispatcher.h"

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

class TextEditor;
class TextField;

/// One line of real text editing, with caret, selection, clipboard and input methods, laid over a text field and above
/// everything on the stage. It costs next to nothing until the first edit.
///
/// It neither hides nor changes the field: that is for whoever listens to its events.
class TextInput final : public EventDispatcher {
public:
    /// The user has changed the text.
    static constexpr EventType<Event> CHANGE{"textInputChange"};
    static constexpr EventType<Event> ENTER{"textInputEnter"};
    static constexpr EventType<Event> FOCUS_IN{"textInputFocusIn"};
    static constexpr EventType<Event> FOCUS_OUT{"textInputFocusOut"};

    TextInput();
    ~TextInput() override;

    /// Takes the keyboard focus and the field's text, font, colour and alignment, and follows the field's box from then
    /// on. The typing is hidden if the field is masked. Changes nothing for a field that is not on the stage.
    void beginEditing(TextField& field);

    /// Also happens on a touch anywhere else, on Escape, when another input begins, and when the field is hidden or
    /// leaves the stage.
    void endEditing();

    [[nodiscard]] bool isEditing() const { return _editor != nullptr; }

    [[nodiscard]] const std::string& text() const { return _text; }

    /// Sends no `CHANGE`.
    void setText(std::string text);

    /// The most characters that can be typed or pasted; 0, the default, for no limit. It is read as an edit begins.
    [[nodiscard]] std::size_t maxChars() const { return _maxChars; }
    void setMaxChars(std::size_t count) { _maxChars = count; }

private:
    void takeEditedText();

    std::string _text;
    std::size_t _maxChars = 0;
    std::shared_ptr<TextEditor> _editor;
};

}  // namespace platform
