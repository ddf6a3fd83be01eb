/*
 * Builds a game page on the stage, records the events it sends and turns its board into text for
 * comparison. The page shares the fixture's grid and game, so a turn update changes the grid first
 * and then tells the page. What the page draws and what the game holds are written in the same
 * sorted form, so a test can compare the two strings. Recorded moves and events pile up across
 * open and reopen until the test clears them.
 */
#include "support/app/GamePageFixture.h"

#include "app/events/ChatUpdateEvent.h"
#include "app/events/FacebookPostEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/views/game/Card.h"
#include "app/views/game/GamePageRackSection.h"
#include "support/tessaro/CardText.h"

#include <algorithm>
#include <sstream>

namespace support {

using namespace tessaro;

GamePageFixture::GamePageFixture(platform::PixelSize size, std::string_view device)
    : ViewFixture(size, device), _isTallScreen(device == "iPhone5") {}

GamePageFixture::~GamePageFixture() {
    // The page goes while the stage in the base class still exists.
    closePage();
}

void GamePageFixture::open(const GameVO& opened, const std::optional<MoveVO>& lastMove, bool isFacebookUser) {
    closePage();
    // A copy, so changes that the page makes do not reach the caller's object.
    game = std::make_shared<GameVO>(opened);
    grid = std::make_shared<BoardGrid>(TessaroRules::boardWith(opened.cardsOnBoard));
    showPage(lastMove, isFacebookUser);
}

void GamePageFixture::reopen(const std::optional<MoveVO>& lastMove) {
    closePage();
    // Lets the stage come to rest without the old page before the new one is built.
    settle();
    showPage(lastMove, false);
}

void GamePageFixture::showPage(const std::optional<MoveVO>& lastMove, bool isFacebookUser) {
    page = std::make_shared<GamePage>(cardFactory(), slateFactory(), uiFactory(), scale(), stageWidth(), stageHeight(),
                                      grid, game, playerName, "Novice", lastMove, false, _isTallScreen, stageHeight(),
                                      isFacebookUser);
    page->addEventListener(GameUpdateEvent::TAKE_TURN, &stage, [this](const GameUpdateEvent& event) {
        events.emplace_back(event.type());
        // The move is copied out of the event, which must carry one here. Each turn adds to both
        // lists, while the other events below leave only their type.
        moves.push_back(*event.moveVO);
    });
    for (const auto type : {LoadingStatusEvent::START, LoadingStatusEvent::COMPLETE}) {
        page->addEventListener(type, &stage,
                               [this](const platform::Event& event) { events.emplace_back(event.type()); });
    }
    for (const auto type : {PageEvent::BACK_PAGE}) {
        page->addEventListener(type, &stage,
                               [this](const platform::Event& event) { events.emplace_back(event.type()); });
    }
    page->addEventListener(GameUpdateEvent::CANCEL_GAME, &stage,
                           [this](const platform::Event& event) { events.emplace_back(event.type()); });
    page->addEventListener(ChatUpdateEvent::SEND_MESSAGE, &stage,
                           [this](const platform::Event& event) { events.emplace_back(event.type()); });
    page->addEventListener(FacebookPostEvent::POST_TO_FACEBOOK, &stage,
                           [this](const platform::Event& event) { events.emplace_back(event.type()); });
    // Added after the listeners, so that events sent while the page joins the stage are recorded
    // too.
    stage.addChild(page);
    settle();
}

void GamePageFixture::closePage() {
    // Allows repeated calls, and a call before any page was opened.
    if (page) {
        page->destroy();
        page = nullptr;
    }
}

void GamePageFixture::update(const GameVO& updated, const std::optional<MoveVO>& move) {
    // The page holds this same grid, so the new cards must lie in it before the page hears of the
    // turn. The game member still points to the game that was opened.
    TessaroRules::addCardsToBoard(*grid, updated.cardsOnBoard);
    page->updateBoardOnTurnTaken(std::make_shared<GameVO>(updated), move);
}

platform::Point GamePageFixture::cellCentre(int column, int row) const {
    const Board& board = page->boardShown();
    // Adding a half gives the middle of the cell: with slates 40 wide, column 8 gives 340. The
    // content container then turns this into stage coordinates.
    return board.contentContainer().localToGlobal(
        {board.slateWidth() * (column + 0.5), board.slateHeight() * (row + 0.5)});
}

std::shared_ptr<Card> GamePageFixture::rackCard(std::string_view face) const {
    const CardVO wanted = support::card(face);
    for (const auto& view : page->rack().currentCards()) {
        // Hidden cards are passed over, and of several equal faces the first is taken.
        if (view->visible() && view->shows(wanted)) {
            return view;
        }
    }
    return nullptr;
}

void GamePageFixture::dragToCell(std::string_view face, int column, int row) {
    const auto card = rackCard(face);
    if (!card) {
        throw std::runtime_error("no rack card " + std::string(face));
    }
    drag(centreOf(*card), cellCentre(column, row));
    settle();
}

// Sorting makes the text independent of the order of drawing. A space follows each card, the last
// included, as in cardsOfTheGame, so equal sets give equal strings.
std::string GamePageFixture::cardsOn(const Board& board) {
    std::vector<std::string> drawn;
    for (const auto* cards : {&board.fixedCards(), &board.laidCards()}) {
        for (const DroppedCardVO& dropped : *cards) {
            CardVO face(dropped.card->suit_toInt(), dropped.card->pips_toInt());
            // The constructor takes only suit and pips, so the joker mark has to be carried over
            // separately.
            face.isJoker = dropped.card->isJoker();
            drawn.push_back(textOf(face.at(dropped.x, dropped.y)));
        }
    }
    std::ranges::sort(drawn);
    std::ostringstream text;
    for (const auto& card : drawn) {
        text << card << " ";
    }
    return text.str();
}

// A card that is both in the grid and among the laid ones appears twice, so the comparison with
// the board shows it.
std::string GamePageFixture::cardsOfTheGame(const BoardGrid& grid, const CardList& laid) {
    std::vector<std::string> drawn;
    for (const auto& row : grid) {
        for (const auto& slate : row) {
            if (slate.cardInSpace) {
                drawn.push_back(textOf(*slate.cardInSpace));
            }
        }
    }
    // Cards chosen for a swap lie on no cell.
    for (const CardVO& card : laid) {
        if (card.x != CardVO::OFF_BOARD) {
            drawn.push_back(textOf(card));
        }
    }
    std::ranges::sort(drawn);
    std::ostringstream text;
    for (const auto& card : drawn) {
        text << card << " ";
    }
    return text.str();
}

}  // namespace support
