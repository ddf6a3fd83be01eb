/*
 * Turns a move's XML into a MoveVO and writes games and chat lines as XML for one viewer. Each
 * outgoing function makes its own Document and returns its text; the write helpers append to the
 * Element they are given. A GameView fixes whose side is told: the viewer's seat becomes the
 * personal status with its rack, the other seat the opponent's status, with its rack held back
 * until the game is over. joinDocument and updateDocument share writeDetails and the table
 * helpers, and differ in which sections the game's state or the news calls for.
 */
#include "server/wire/GameWire.h"

#include "server/base/Text.h"
#include "server/games/Referee.h"
#include "server/storage/ChatStore.h"
#include "server/wire/Document.h"
#include "tessaro/TessaroRules.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <pugixml.hpp>

#include <algorithm>

namespace tessaro::server {

namespace {

using State = Game::State;

constexpr std::string_view ROOM_PREFIX = "game_";

struct HandName {
    std::string_view code;
    std::string_view name;
};

constexpr HandName HAND_NAMES[] = {
    {TessaroRules::HAND_PAIR, "HAND_PAIR"},
    {TessaroRules::HAND_TWO_PAIRS, "HAND_TWO_PAIRS"},
    {TessaroRules::HAND_THREES, "HAND_THREES"},
    {TessaroRules::HAND_FULL_HOUSE, "HAND_FULL_HOUSE"},
    {TessaroRules::HAND_FOURS, "HAND_FOURS"},
    {TessaroRules::HAND_FLUSH, "HAND_FLUSH"},
    {TessaroRules::HAND_FIVES, "HAND_FIVES"},
    {TessaroRules::HAND_STRAIGHT, "HAND_STRAIGHT"},
    {TessaroRules::HAND_STRAIGHT_FLUSH, "HAND_STRAIGHT_FLUSH"},
    {TessaroRules::HAND_ROYAL_FLUSH, "HAND_ROYAL_FLUSH"},
};

std::string_view handNameOf(std::string_view code) {
    const auto* const hand = std::ranges::find(HAND_NAMES, code, &HandName::code);
    return hand == std::end(HAND_NAMES) ? "HAND_INVALID" : hand->name;
}

std::string_view stateNameOf(State state) {
    using namespace TessaroGameConstants;
    if (state == State::Waiting) {
        return GAMESTATE_PREPARING;
    }
    return state == State::Playing ? GAMESTATE_PLAYING : GAMESTATE_OVER;
}

// Works for a card element and for a joker swap's move element alike, since it reads attributes
// only. Each number for which parseInteger gives nothing falls back by itself, so a card with only
// x and y has a place but no suit or pips.
CardVO readCard(pugi::xml_node element) {
    const auto number = [element](const char* name, int fallback) {
        return parseInteger<int>(element.attribute(name).value()).value_or(fallback);
    };
    CardVO card(number("suit", CardVO::NO_SUIT), number("pips", CardVO::NO_VALUE));
    // The attribute can add the joker flag but not clear one that the card already has.
    card.isJoker |= element.attribute("isJoker").value() == flagText(true);
    return card.at(number("x", CardVO::OFF_BOARD), number("y", CardVO::OFF_BOARD));
}

void writeCards(Element parent, const CardList& cards) {
    for (const auto& card : cards) {
        const Element element = parent.add("card");
        if (card.hasFace() || card.isJoker) {
            element.attribute("suit", card.suit).attribute("pips", card.pips);
        }
        if (card.x != CardVO::OFF_BOARD) {
            element.attribute("x", card.x).attribute("y", card.y);
        }
        if (card.isJoker) {
            element.attribute("isJoker", flagText(true));
        }
    }
}

void writeMove(Element lastTurn, const MoveVO& move) {
    const Element element = lastTurn.add("move");
    element.attribute("type", move.moveType).attribute("playerID", move.playerID).attribute("userName", move.userName);
    writeCards(element.add("cards"), orEmpty(move.cardsUsed));
    element.add("total").attribute("jokersUsed", move.jokersUsed).attribute("score", move.score);
    if (move.handsPlayed.empty()) {
        return;
    }
    const Element hands = element.add("hands");
    for (const auto& hand : move.handsPlayed) {
        writeCards(hands.add("hand")
                       .attribute("type", handNameOf(hand.type))
                       .attribute("score", hand.score)
                       .attribute("multiplier", hand.multiplier),
                   hand.cards);
    }
}

// The same line reads differently for the two players: its sender gets msgPlayer and never unread,
// the other gets msgOpponent, unread until isDelivered is set. A document made for one viewer
// therefore does not suit the other.
void writeChat(Element parent, const ChatLine& line, AccountID viewer) {
    const bool isOwn = line.sender == viewer;
    parent.add("chat")
        .attribute("sender", isOwn ? "msgPlayer" : "msgOpponent")
        .attribute("timestamp", line.stamp)
        .attribute("unread", flagText(!isOwn && !line.isDelivered))
        .text(line.text);
}

void writeDetails(Element root, const Game& game) {
    root.section("gameDetails")
        .field("id", roomIDOf(game.id))
        .field("state", stateNameOf(game.state))
        .field("gameMode", nameOf(game.mode))
        .field("chatAllowed", flagText(game.allowsChat()));
}

void writeOwnSide(Element status, const GameView& view) {
    const Seat& seat = view.game.seatOf(view.viewer);
    status.field("isMyTurn", flagText(view.game.mover == view.viewer))
        .field("score", seat.score)
        .field("passesUntilGameOver", std::max(Referee::PASSES_TO_FORFEIT - seat.passesInARow, 0))
        .field("seenEndOfGameList", flagText(seat.hasSeenEnd));
    writeCards(status.add("rack"), seat.rack);
}

void writeOpponentsSide(Element status, const GameView& view) {
    const Seat& seat = view.game.opponentOf(view.viewer);
    status.field("name", view.opponent.name)
        .field("rank", rankAt(view.opponent.statistics.experience).title)
        .field("score", seat.score);
    if (view.game.state != State::Over) {
        return;
    }
    writeCards(status.add("rack"), seat.rack);

    // The id is also a password, so it is told only between Facebook friends, who know each other's anyway.
    if (view.game.invitation == Game::Invitation::ByFacebookID && view.opponent.kind == Account::Kind::Facebook) {
        status.field("facebookID", view.opponent.userID);
    }
}

/// Writes what every section about a game's table holds, and returns its board status.
Element writeTable(Element section, const GameView& view) {
    const Element board = section.add("boardStatus").field("cardsInBag", view.game.cardsLeftInBag);
    writeOwnSide(section.add("personalStatus"), view);
    writeOpponentsSide(section.add("opponentStatus"), view);
    // A game without a deadline takes now in its place, so the difference is zero; a deadline that
    // has passed gives a negative one, which is raised to zero below.
    const Duration timeLeft = view.game.deadline.value_or(view.now) - view.now;
    section.field("timeLeftInCurrentTurn", std::max(timeLeft, Duration::zero()).count());
    return board;
}

// Used where the section has to show the whole board. A gameTurn section calls writeTable alone
// and so does not carry cardsOnBoard.
void writeWholeTable(Element section, const GameView& view) {
    const Element board = writeTable(section, view);
    writeCards(board.add("cardsOnBoard"), view.game.cardsOnBoard);
    if (view.game.lastMove) {
        writeMove(board.add("lastTurn"), *view.game.lastMove);
    }
}

}  // namespace

std::string roomIDOf(GameID id) {
    return std::string(ROOM_PREFIX) + std::to_string(id);
}

// The prefix is skipped unchecked, and writing the id back proves it: game_7 gives 7 and the same
// text, while room_7 also gives 7 but comes back as game_7 and is turned down. This also rejects
// other spellings of a number, such as leading zeros. The min keeps substr from throwing on a text
// shorter than the prefix.
std::optional<GameID> gameOfRoom(std::string_view roomID) {
    const auto id = parseInteger<GameID>(roomID.substr(std::min(ROOM_PREFIX.size(), roomID.size())));
    return id && roomIDOf(*id) == roomID ? id : std::nullopt;
}

MoveVO readMove(std::string_view type, std::string_view text) {
    pugi::xml_document document;
    const bool isXml = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    const auto element = document.child("move");
    // pugixml gives an empty attribute for a missing element, so a text without a move element
    // fails this comparison for a type that is not empty.
    if (!isXml || element.attribute("type").value() != type) {
        return {};
    }
    CardList cards;
    if (type == MoveVO::SWAP_JOKER || type == MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD) {
        // For a joker swap the cell stands in the move element itself, and it comes first in
        // cardsUsed, ahead of any card children.
        cards.push_back(readCard(element));
    }
    for (const auto card : element.child("cards").children("card")) {
        cards.push_back(readCard(card));
    }
    return {.moveType = std::string(type), .cardsUsed = std::move(cards)};
}

std::string gameListDocument(std::span<const GameView> views) {
    Document document;
    for (const auto& view : views) {
        const Game& game = view.game;
        document.root()
            .section("gameDetails")
            .field("gameID", roomIDOf(game.id))
            .field("stake", stakeOf(game.mode))
            .field("gameMode", nameOf(game.mode))
            .field("isYourTurn", flagText(game.state == State::Playing && game.mover == view.viewer))
            .field("opponent", view.opponent.name)
            .field("state", stateNameOf(game.state));
    }
    return document.text();
}

// A waiting game gets its details and a chat section, which may be empty, but no table. The news
// matters only while the game is being played, where Start picks startGame over joinGame.
std::string joinDocument(const GameView& view, News news, std::span<const ChatLine> chat) {
    Document document;
    const Element root = document.root();
    writeDetails(root, view.game);
    if (view.game.state == State::Playing) {
        writeWholeTable(root.section(news == News::Start ? "startGame" : "joinGame"), view);
    } else if (view.game.state == State::Over) {
        writeWholeTable(root.section("endGame"), view);
    }
    const Element lines = root.section("chat");
    for (const auto& line : chat) {
        writeChat(lines, line, view.viewer);
    }
    return document.text();
}

std::string updateDocument(const GameView& view, News news) {
    Document document;
    const Element root = document.root();
    writeDetails(root, view.game);
    // The second condition writes the gameTurn section before it looks at the news, so None gets
    // the table without a lastTurn. Move needs the game's lastMove to be set; value() throws
    // std::bad_optional_access otherwise.
    if (news == News::Start) {
        writeWholeTable(root.section("startGame"), view);
    } else if (const Element board = writeTable(root.section("gameTurn"), view); news == News::Move) {
        writeMove(board.add("lastTurn"), view.game.lastMove.value());
    }
    return document.text();
}

std::string chatDocument(const ChatLine& line, AccountID viewer) {
    Document document;
    writeChat(document.root(), line, viewer);
    return document.text();
}

}  // namespace tessaro::server
