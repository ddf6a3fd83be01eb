#pragma once

#include "app/views/BasePanel.h"
#include "tessaro/vo/gamevo/CardVO.h"

namespace tessaro {

class ICardTextureFactory;

/// The result of a finished game: why it ended, each side's points less the cards left in its rack, and the winner.
/// A panel serves one showing: set its values, call `buildRacks`, and add it.
class EndOfGamePanel final : public BasePanel {
public:
    /// The panel leaves after Menu, and stays after Share.
    static constexpr platform::EventType<platform::Event> MENU{"menu"};
    static constexpr platform::EventType<platform::Event> SHARE{"share"};

    /// Only a Facebook user gets the Share button. Both factories outlive the panel.
    EndOfGamePanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                   const ICardTextureFactory& cardFactory, bool is3GS, bool isFacebookUser);

    void setPlayerName(std::string_view name) { _player.name = name; }
    void setOpponentName(std::string_view name) { _opponent.name = name; }
    void setPlayerScore(int score) { _player.score = score; }
    void setOpponentScore(int score) { _opponent.score = score; }
    void setPlayerRack(CardList rack) { _player.rack = std::move(rack); }
    void setOpponentRack(CardList rack) { _opponent.rack = std::move(rack); }
    void setPlayerResigned(bool resigned) { _player.hasResigned = resigned; }
    void setOpponentResigned(bool resigned) { _opponent.hasResigned = resigned; }
    /// Has the reason name the first player, in place of "You".
    void setIsPassAndPlay(bool isPassAndPlay) { _isPassAndPlay = isPassAndPlay; }

    /// Works out the result and builds what shows it. Called once.
    void buildRacks();

    /// After `buildRacks` these are the totals, except for a side that has resigned.
    [[nodiscard]] int playerScore() const { return _player.score; }
    [[nodiscard]] int opponentScore() const { return _opponent.score; }
    /// Whether the result names the player as the winner.
    [[nodiscard]] bool playerHasWon() const;

    [[nodiscard]] const std::string& reasonText() const { return _reasonText->text(); }
    void setReasonText(std::string_view text);
    [[nodiscard]] const std::string& resultText() const { return _resultText->text(); }
    void setResultText(std::string_view text);

    /// Fits the box to what it holds, in the middle of the stage.
    void readjust();

    void fadeIn() override;
    /// Always removes the panel.
    void dismiss(bool remove = true) override;

private:
    struct Side {
        std::string name;
        int score = 0;
        CardList rack;
        bool hasResigned = false;
        std::shared_ptr<platform::Sprite> section = std::make_shared<platform::Sprite>();
    };

    void buildSection(Side& side);
    /// Starts at `line`, and takes the deduction off the side's score.
    void addScoreRows(Side& side, platform::Rectangle line);
    [[nodiscard]] std::string reason() const;
    [[nodiscard]] std::string result() const;

    const ICardTextureFactory& _cardFactory;
    Side _player;
    Side _opponent;
    bool _isPassAndPlay = false;
    std::shared_ptr<platform::TextField> _reasonText;
    std::shared_ptr<platform::TextField> _resultText;
    /// The texts, dividers and sections, from the top down.
    Children _parts;
};

}  // namespace tessaro
