#pragma once

#include "app/views/game/TurnClock.h"

#include <string_view>

namespace tessaro {

class AnimatingTwoStateButton;
class HeaderPlayerDetails;
class IUITextureFactory;

/// The strip across the top of the game page: Back, both players with score and rank, a highlight and in timed games
/// the clock on the side whose turn it is, and the chat button. It keeps no game record: the page feeds it.
class GamePageHeaderSection final : public platform::Sprite {
public:
    using TimeLeft = TurnClock::TimeLeft;

    static constexpr platform::EventType<platform::Event> HEADER_BACK_BUTTON_CLICKED{"headerBackButtonClicked"};
    static constexpr platform::EventType<platform::Event> HEADER_CHAT_BUTTON_CLICKED{"headerChatButtonClicked"};

    /// The names of the two buttons.
    static constexpr std::string_view BACK_BUTTON = "headerBackButton";
    static constexpr std::string_view CHAT_BUTTON = "headerChatButton";

    /// Of the score label and the rank.
    static constexpr platform::Colour COLORS_IS_MY_TURN = 0xFFFFFF;
    static constexpr platform::Colour COLORS_NOT_MY_TURN = 0x44A3BD;

    GamePageHeaderSection(double scaleFactor, int stageWidth, std::string_view playerName, std::string_view playerRank,
                          bool chatIsEnabled, TimeLeft timeLeft, const IUITextureFactory& uiFactory, bool is3GS);

    /// The look of a game that waits for its opponent.
    void initialiseGamePrepHeaderValues();
    /// The look of a game under way. It starts the clock of a timed game.
    void initialiseHeaderValues(std::string_view gameMode, int playerScore, std::string_view opponentName,
                                std::string_view opponentRank, int opponentScore, bool isMyTurn, TimeLeft timeLeft);

    void updateScores(int playerScore, int opponentScore);
    void updateTime(TimeLeft timeLeft);
    /// Moves the highlight to the side whose turn it is. In a timed game the clock follows, and restarts its second.
    void updateHeader(bool isMyTurn);

    /// For a game that is over. The clock stays still and silent whatever is called afterwards.
    void stopClock();

    /// Starts or ends the chat button's pulse. Does nothing in a game without chat.
    void highlightChatButton(bool highlight = true);

    /// That of the highlight: where the boards begin.
    [[nodiscard]] double height() const override { return _bgHeight; }

private:
    void addBackButton(const IUITextureFactory& uiFactory, double scaleFactor);
    void addChatButton(const IUITextureFactory& uiFactory, double scaleFactor, int stageWidth);

    double _scaleFactor;
    double _bgHeight = 0;
    bool _isTimed = false;
    std::shared_ptr<platform::Sprite> _activePlayerDisplay;
    std::shared_ptr<HeaderPlayerDetails> _player;
    std::shared_ptr<HeaderPlayerDetails> _opponent;
    std::shared_ptr<TurnClock> _clock;
    std::shared_ptr<AnimatingTwoStateButton> _chatButton;
};

}  // namespace tessaro
