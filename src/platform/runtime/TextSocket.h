#pragma once

#include "platform/events/EventDispatcher.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// A notice from a `TextSocket`. `CLOSE` and `IO_ERROR` are its last.
class TextSocketEvent final : public Event {
public:
    static constexpr EventType<TextSocketEvent> CONNECT{"socketConnect"};
    /// `text` is one whole message.
    static constexpr EventType<TextSocketEvent> DATA{"socketData"};
    /// The other side has closed an open link.
    static constexpr EventType<TextSocketEvent> CLOSE{"socketClose"};
    /// `text` says what went wrong.
    static constexpr EventType<TextSocketEvent> IO_ERROR{"socketError"};

    explicit TextSocketEvent(EventType<TextSocketEvent> type, std::string text = {})
        : Event(type), text(std::move(text)) {}

    std::string text;
};

/// A TCP link that carries UTF-8 messages, each ended by one zero byte. It never blocks, sends its notices only from
/// the event loop, and may be closed, connected again or destroyed from inside any of them.
class TextSocket final : public EventDispatcher {
public:
    /// A longer message fails the link.
    static constexpr std::size_t MAXIMUM_MESSAGE_SIZE = std::size_t{16} * 1024 * 1024;

    TextSocket() = default;
    ~TextSocket() override;

    /// Closes any earlier link first.
    void connect(std::string_view host, int port);
    [[nodiscard]] bool isConnected() const;

    /// Does nothing unless connected. `message` must hold no zero byte.
    void send(std::string_view message);

    /// Writes out what is pending, in the background, and sends no further notice.
    void close();

private:
    struct Link;

    void listenTo(Link& link);
    void receive();
    void end(const TextSocketEvent& notice);

    std::shared_ptr<Link> _link;
};

}  // namespace platform
