#pragma once

#include "app/vos/ChatMessageVO.h"
#include "platform/display/Sprite.h"

namespace platform {
class ScrollContainer;
class TextField;
}  // namespace platform

namespace tessaro {

class ChatPanelInput;
class IUITextureFactory;

/// The full-screen chat of an online game. A typed line leaves as `ChatUpdateEvent::SEND_MESSAGE`, sent on the panel
/// with that one line, and joins the history only when the game brings it back.
class ChatPanel final : public platform::Sprite {
public:
    static constexpr std::string_view MESSAGE_FROM_SERVER = ChatMessageVO::MESSAGE_FROM_SERVER;
    static constexpr std::string_view MESSAGE_FROM_OPPONENT = ChatMessageVO::MESSAGE_FROM_OPPONENT;
    static constexpr std::string_view MESSAGE_FROM_PLAYER = ChatMessageVO::MESSAGE_FROM_PLAYER;

    /// The close button has been tapped. The panel stays until it is dismissed.
    static constexpr platform::EventType<platform::Event> CLOSE_CHAT{"closeChat"};
    /// The close button's name.
    static constexpr std::string_view CLOSE_BUTTON = "closeChatButton";

    enum class Scroll { Animated, AtOnce };

    /// The factory outlives the panel.
    ChatPanel(double scaleFactor, int stageWidth, int stageHeight, int headerHeight, const IUITextureFactory& uiFactory,
              std::string_view opponentName);

    /// Appends a line, unless it is empty. That of an unknown sender shows as the server's.
    void addChat(std::string_view sender, std::string_view message = "--");
    /// An empty name changes nothing.
    void updateName(std::string_view name = "...");

    void scrollToEnd(Scroll scroll = Scroll::Animated);

    /// Shows the panel at once, and soon scrolls to the newest line. Runs on each arrival.
    void fadeIn();
    /// Takes the panel off its parent. It keeps its history, and may be added again.
    void dismiss() { removeFromParent(); }

private:
    void addHeader();
    /// Lets the header text grow to the strip's height, then shrinks its type if it still overflows, and centres it.
    void fitHeaderText();
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> buildServerLine(std::string_view message) const;
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> buildBubble(std::string_view sender,
                                                                       std::string_view message) const;
    void scrollToEndSoon();
    void send();

    double _scaleFactor;
    int _stageWidth;
    const IUITextureFactory& _uiFactory;
    std::shared_ptr<platform::ScrollContainer> _history;
    /// An invisible gap after the newest line, which keeps that off the input bar.
    std::shared_ptr<platform::DisplayObject> _historyEnd;
    platform::Timer _pendingScroll;
    std::shared_ptr<ChatPanelInput> _input;
    std::shared_ptr<platform::TextField> _headerText;
    double _headerStripHeight = 0;
};

}  // namespace tessaro
