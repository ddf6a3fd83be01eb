#pragma once

#include "platform/display/StageWindow.h"
#include "platform/events/EventDispatcher.h"

#include <QPointer>
#include <QQuickItem>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class TextField;

/// Qt's own line editor, for the length of one edit of a `TextInput`. For the platform's own source files only.
class TextEditor final : public EventDispatcher, private StageOverlay {
public:
    static constexpr EventType<Event> EDITED{"textEditorEdited"};
    static constexpr EventType<Event> ACCEPTED{"textEditorAccepted"};
    static constexpr EventType<Event> DISMISSED{"textEditorDismissed"};

    /// `field` is on the stage. A `maxChars` of 0 sets no limit.
    TextEditor(TextField& field, std::size_t maxChars);
    ~TextEditor() override;

    /// Gives up the keyboard and leaves the window. No event follows.
    void close();

    [[nodiscard]] std::string text() const;
    void setText(std::string_view text);

private:
    void follow() override;
    void dismiss() override;

    void takeFormatOf(const TextField& field);
    void onSignal(const char* signal, std::function<void()> function);
    void keepToOneShortLine();

    std::weak_ptr<TextField> _field;
    std::size_t _maxChars;
    QPointer<StageWindow> _window;
    QPointer<QQuickItem> _item;
};

}  // namespace platform
