#pragma once

#include "app/views/game/GamePage.h"
#include "support/app/ViewFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// The game page alone on the offscreen stage, with the real art, fed with games and turn updates by the test in the
/// place of its mediator. It knows nothing of the test framework, so that benchmarks can use it too.
class GamePageFixture : public ViewFixture {
public:
    explicit GamePageFixture(platform::PixelSize size = DESIGN_SIZE, std::string_view device = {});
    ~GamePageFixture() override;

    /// Builds the page for `game`, whose board cards lie in the grid, and lets its panels settle.
    void open(const tessaro::GameVO& game, const std::optional<tessaro::MoveVO>& lastMove = std::nullopt,
              bool isFacebookUser = false);
    /// Builds a new page on the same game and grid, as a second visit does.
    void reopen(const std::optional<tessaro::MoveVO>& lastMove);
    void closePage();

    /// Sends a turn update, as the current-game command and the mediator would: the grid takes the board cards.
    void update(const tessaro::GameVO& game, const std::optional<tessaro::MoveVO>& move);

    /// The middle of a cell of the board shown, in stage coordinates.
    [[nodiscard]] platform::Point cellCentre(int column, int row) const;

    /// The rack card that shows this face ("7H", "*"), or null.
    [[nodiscard]] std::shared_ptr<tessaro::Card> rackCard(std::string_view face) const;

    /// Drags the rack card of that face onto a cell, one frame a step.
    void dragToCell(std::string_view face, int column, int row);

    /// The cards that a board draws, fixed and laid, as "7H@8,8", sorted.
    [[nodiscard]] static std::string cardsOn(const tessaro::Board& board);
    /// The game's cards as they should be drawn in the same form: the grid's, and those laid this turn.
    [[nodiscard]] static std::string cardsOfTheGame(const tessaro::BoardGrid& grid, const tessaro::CardList& laid);
    [[nodiscard]] std::string cardsOfTheGame() const { return cardsOfTheGame(*grid, page->currentlyLaidCards()); }

    /// Every move that the page sent.
    std::vector<tessaro::MoveVO> moves;
    /// The type of every event that the page sent, in order.
    std::vector<std::string> events;

    std::shared_ptr<tessaro::BoardGrid> grid;
    std::shared_ptr<tessaro::GameVO> game;
    std::shared_ptr<tessaro::GamePage> page;
    std::string playerName = "Ada";

private:
    void showPage(const std::optional<tessaro::MoveVO>& lastMove, bool isFacebookUser);

    bool _isTallScreen;
};

}  // namespace support
