/*
 * Turns the game server's XML replies into game, move, chat and score records, and writes cards
 * and moves back as XML text. The two document readers walk the `message` elements in order and
 * pick by `type` a table of small field readers, which fill one shared `GameVO`. A field that no
 * table names for that type keeps the value `GameVO` gave it. Lookups are chained without checks,
 * so an absent branch ends in the lenient converters as an empty text, 0, false or an empty card
 * list. Nothing is kept between calls.
 */
#include "app/services/GameXMLCodec.h"

#include "platform/runtime/Numbers.h"
#include "tessaro/TessaroRules.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace tessaro {

using platform::XmlElement;

namespace {

using Codec = GameXMLCodec;

/// The hand names of the wire, and the codes that the rules give the same hands.
constexpr std::pair<std::string_view, std::string_view> HAND_CODES[] = {
    {"HAND_PAIR", TessaroRules::HAND_PAIR},
    {"HAND_TWO_PAIRS", TessaroRules::HAND_TWO_PAIRS},
    {"HAND_THREES", TessaroRules::HAND_THREES},
    {"HAND_FULL_HOUSE", TessaroRules::HAND_FULL_HOUSE},
    {"HAND_FOURS", TessaroRules::HAND_FOURS},
    {"HAND_FLUSH", TessaroRules::HAND_FLUSH},
    {"HAND_FIVES", TessaroRules::HAND_FIVES},
    {"HAND_STRAIGHT", TessaroRules::HAND_STRAIGHT},
    {"HAND_STRAIGHT_FLUSH", TessaroRules::HAND_STRAIGHT_FLUSH},
    {"HAND_ROYAL_FLUSH", TessaroRules::HAND_ROYAL_FLUSH},
};

/// A game that has just begun allows this many passes in a row.
constexpr int PASSES_AT_THE_START = 3;

// Compares names exactly. A name that the table lacks gives `HAND_INVALID`, so the hand itself is
// still reported.
std::string_view handCode(std::string_view wireName) {
    const auto* found = std::ranges::find(HAND_CODES, wireName, &std::pair<std::string_view, std::string_view>::first);
    return found == std::end(HAND_CODES) ? TessaroRules::HAND_INVALID : found->second;
}

// An absent attribute differs here from a malformed one. Without `pips` the constructor gets 0 and
// its result stands; with an unreadable `pips` the 0 is written over that result. Absent
// coordinates and flags likewise leave what the constructor set.
CardVO readCard(const XmlElement& element) {
    const auto suit = element.attribute("suit");
    const auto pips = element.attribute("pips");
    CardVO card(Codec::integer(suit), Codec::integer(pips));
    if (const auto x = element.attribute("x")) {
        card.x = Codec::integer(x);
    }
    if (const auto y = element.attribute("y")) {
        card.y = Codec::integer(y);
    }
    // The constructor maps what it does not know; a value that the server states is kept as it stands.
    if (suit) {
        card.suit = Codec::integer(suit);
    }
    if (pips) {
        card.pips = Codec::integer(pips);
    }
    if (const auto isJoker = element.attribute("isJoker")) {
        card.isJoker = Codec::flag(isJoker);
    }
    if (const auto wasPlayed = element.attribute("wasPlayed")) {
        card.wasPlayed = Codec::flag(wasPlayed);
    }
    return card;
}

// Keeps document order. Callers choose which elements count as cards: all children of a holder, or
// only those named `card`.
CardList readCards(const std::vector<XmlElement>& elements) {
    CardList cards;
    cards.reserve(elements.size());
    std::ranges::transform(elements, std::back_inserter(cards), readCard);
    return cards;
}

XmlElement personal(const XmlElement& section) {
    return section.child("personalStatus");
}

XmlElement opponent(const XmlElement& section) {
    return section.child("opponentStatus");
}

XmlElement board(const XmlElement& section) {
    return section.child("boardStatus");
}

/// Reads one field of a game from a section of a join result or an update.
using FieldReader = void (*)(GameVO& game, const XmlElement& section);

// The readers capture nothing, so they convert to plain function pointers. They must stay above
// the tables that copy them, because initialisation within this file runs from top to bottom.
const FieldReader CARDS_IN_BAG = [](GameVO& game, const XmlElement& section) {
    game.cardsLeftInBag = Codec::integer(board(section).child("cardsInBag"));
};
const FieldReader CARDS_ON_BOARD = [](GameVO& game, const XmlElement& section) {
    game.cardsOnBoard = Codec::parseXMLToCardVOs(board(section).child("cardsOnBoard"));
};
const FieldReader IS_MY_TURN = [](GameVO& game, const XmlElement& section) {
    game.isMyTurn = Codec::flag(personal(section).child("isMyTurn"));
};
const FieldReader PLAYERS_SCORE = [](GameVO& game, const XmlElement& section) {
    game.playersScore = Codec::integer(personal(section).child("score"));
};
const FieldReader PLAYERS_RACK = [](GameVO& game, const XmlElement& section) {
    game.playersRack = Codec::parseXMLToCardVOs(personal(section).child("rack"));
};
const FieldReader PASSES_LEFT = [](GameVO& game, const XmlElement& section) {
    game.playerNumberOfPassesUntilAutoResign = Codec::integer(personal(section).child("passesUntilGameOver"));
};
// Ignores its section and writes the constant, whereas `PASSES_LEFT` would store 0 if the section
// had no count.
const FieldReader PASSES_AT_START = [](GameVO& game, const XmlElement&) {
    game.playerNumberOfPassesUntilAutoResign = PASSES_AT_THE_START;
};
const FieldReader HAS_SEEN_END = [](GameVO& game, const XmlElement& section) {
    game.hasSeenEndOfGame = Codec::flag(personal(section).child("seenEndOfGameList"));
};
const FieldReader OPPONENT_NAME = [](GameVO& game, const XmlElement& section) {
    game.opponentName = Codec::text(opponent(section).child("name"));
};
const FieldReader OPPONENT_SCORE = [](GameVO& game, const XmlElement& section) {
    game.opponentScore = Codec::integer(opponent(section).child("score"));
};
const FieldReader OPPONENT_RANK = [](GameVO& game, const XmlElement& section) {
    game.opponentRank = Codec::text(opponent(section).child("rank"));
};
const FieldReader OPPONENT_FACEBOOK_ID = [](GameVO& game, const XmlElement& section) {
    game.opponentFacebookID = Codec::text(opponent(section).child("facebookID"));
};
const FieldReader OPPONENT_RACK = [](GameVO& game, const XmlElement& section) {
    game.opponentRack = Codec::parseXMLToCardVOs(opponent(section).child("rack"));
};
// A turn's update shows the opponent's rack only once the game is over.
const FieldReader OPPONENT_RACK_IF_SHOWN = [](GameVO& game, const XmlElement& section) {
    // Without this test an absent rack would be stored as an empty one, and the two cases could no
    // longer be told apart from a rack that was sent empty.
    if (opponent(section).child("rack")) {
        OPPONENT_RACK(game, section);
    }
};
// The time sits directly under the section, not in one of the status elements, and is read as a
// floating-point number.
const FieldReader TIME_LEFT = [](GameVO& game, const XmlElement& section) {
    game.timeRemainingThisTurn = Codec::number(section.child("timeLeftInCurrentTurn").text());
};

// The passes left come from the server here, as the game may be well under way. The opponent's
// rack is not read.
const std::initializer_list<FieldReader> JOIN_GAME_FIELDS = {
    CARDS_IN_BAG, CARDS_ON_BOARD, IS_MY_TURN,     PLAYERS_SCORE, PLAYERS_RACK,
    PASSES_LEFT,  OPPONENT_NAME,  OPPONENT_SCORE, OPPONENT_RANK, TIME_LEFT,
};
// No score is read, so both keep their initial values, and the passes come from the constant.
const std::initializer_list<FieldReader> START_GAME_FIELDS = {
    CARDS_IN_BAG, CARDS_ON_BOARD, IS_MY_TURN, PLAYERS_RACK, PASSES_AT_START, OPPONENT_NAME, OPPONENT_RANK, TIME_LEFT,
};
// A finished game needs neither passes nor time. This is the one table that reads the opponent's
// rack unconditionally, and the one with the Facebook id.
const std::initializer_list<FieldReader> END_GAME_FIELDS = {
    CARDS_IN_BAG,  CARDS_ON_BOARD, PLAYERS_SCORE, HAS_SEEN_END,         IS_MY_TURN,    PLAYERS_RACK,
    OPPONENT_NAME, OPPONENT_SCORE, OPPONENT_RANK, OPPONENT_FACEBOOK_ID, OPPONENT_RACK,
};
// The board's cards and the opponent's name and rank are not read, so their values in a turn's
// update say nothing about the game. The cards just played arrive in the move instead.
const std::initializer_list<FieldReader> GAME_TURN_FIELDS = {
    CARDS_IN_BAG, IS_MY_TURN,     PLAYERS_SCORE,          PLAYERS_RACK, PASSES_LEFT,
    HAS_SEEN_END, OPPONENT_SCORE, OPPONENT_RACK_IF_SHOWN, TIME_LEFT,
};

void readFields(GameVO& game, const XmlElement& section, std::initializer_list<FieldReader> fields) {
    for (const FieldReader read : fields) {
        read(game, section);
    }
}

// Gives a move even when the section has no `lastTurn`; callers that store it therefore get a
// blank move rather than none.
MoveVO lastTurnOf(const XmlElement& section) {
    return Codec::parseXMLToMoveVO(board(section).child("lastTurn"));
}

// These sections call the id `id`, while entries of the game list call it `gameID`, so the two
// readers can't be merged as they stand.
void readDetails(GameVO& game, const XmlElement& section) {
    game.gameID = Codec::text(section.child("id"));
    game.gameState = Codec::text(section.child("state"));
    game.gameMode = Codec::text(section.child("gameMode"));
}

std::string cardXML(const CardVO& card) {
    std::string xml = "<card pips='" + std::to_string(card.pips) + "' suit='" + std::to_string(card.suit) + "' ";
    // `OFF_BOARD` marks a coordinate that is not set, and it never goes on the wire. A card with 7
    // pips and suit 2 that lies off the board is written with pips='7' suit='2' alone.
    if (card.x != CardVO::OFF_BOARD) {
        xml += "x='" + std::to_string(card.x) + "' ";
    }
    if (card.y != CardVO::OFF_BOARD) {
        xml += "y='" + std::to_string(card.y) + "' ";
    }
    if (card.isJoker) {
        xml += "isJoker='true' ";
    }
    return xml + "/>";
}

}  // namespace

XmlElement GameXMLCodec::section(const XmlElement& document, std::string_view type) {
    for (const auto& message : document.children("message")) {
        // A message without a `type` compares unequal to any text, even an empty one, and is
        // passed over.
        if (message.attribute("type") == type) {
            return message;
        }
    }
    return {};
}

std::vector<XmlElement> GameXMLCodec::sections(const XmlElement& document, std::string_view type) {
    auto messages = document.children("message");
    // Filters the list of messages in place, which keeps document order; no match leaves it empty.
    std::erase_if(messages, [type](const XmlElement& message) { return message.attribute("type") != type; });
    return messages;
}

std::string GameXMLCodec::text(const std::optional<std::string>& attribute) {
    return attribute.value_or("");
}

// The result can't tell a real 0 from a failed read. Where that matters, as in `readCard` and
// `parseXMLToScoreVOs`, the caller tests for the attribute first.
int GameXMLCodec::integer(const std::string& text) {
    return platform::readInt(text).value_or(0);
}

int GameXMLCodec::integer(const std::optional<std::string>& attribute) {
    // The dereferenced value is a `std::string`, which selects the overload above, so this does
    // not call itself.
    return attribute ? integer(*attribute) : 0;
}

double GameXMLCodec::number(const std::string& text) {
    return platform::readNumber(text).value_or(0);
}

bool GameXMLCodec::flag(const std::optional<std::string>& attribute) {
    return attribute && flag(*attribute);
}

CardList GameXMLCodec::parseXMLToCardVOs(const XmlElement& holder) {
    return readCards(holder.children());
}

// The score is the server's `total`, not a sum over the hands. `MoveWasLegal` is set true whatever
// the element holds, and `cardsUsed` is always set, if only to an empty list, so neither shows
// that a turn was really reported.
MoveVO GameXMLCodec::parseXMLToMoveVO(const XmlElement& lastTurn) {
    const XmlElement move = lastTurn.child("move");
    const XmlElement total = move.child("total");
    MoveVO result{
        .MoveWasLegal = true,
        .moveType = text(move.attribute("type")),
        .jokersUsed = integer(total.attribute("jokersUsed")),
        .score = integer(total.attribute("score")),
        .playerID = text(move.attribute("playerID")),
        .userName = text(move.attribute("userName")),
        .cardsUsed = parseXMLToCardVOs(move.child("cards")),
    };
    // Without a `hands` element `handsPlayed` keeps its initial value; an element with no hands in
    // it gives an empty list.
    if (const XmlElement hands = move.child("hands")) {
        result.handsPlayed = parseXMLToVectorOfHandVO(hands);
    }
    return result;
}

// Cards lie directly under a hand, beside whatever else it may hold, so only children named `card`
// are taken. `parseXMLToCardVOs` would take them all.
std::vector<HandVO> GameXMLCodec::parseXMLToVectorOfHandVO(const XmlElement& hands) {
    std::vector<HandVO> result;
    for (const auto& hand : hands.children("hand")) {
        result.push_back({
            .type = std::string(handCode(text(hand.attribute("type")))),
            .score = integer(hand.attribute("score")),
            .multiplier = integer(hand.attribute("multiplier")),
            .cards = readCards(hand.children("card")),
        });
    }
    return result;
}

// The line itself is the element's text; the rest comes from its attributes.
std::vector<ChatMessageVO> GameXMLCodec::parseXMLToChatVOs(const XmlElement& holder) {
    std::vector<ChatMessageVO> lines;
    for (const auto& chat : holder.children("chat")) {
        lines.push_back({
            .sender = text(chat.attribute("sender")),
            .timestamp = integer(chat.attribute("timestamp")),
            .message = chat.text(),
            .unread = flag(chat.attribute("unread")),
        });
    }
    return lines;
}

// Takes children of any name. An entry with none of the three attributes still adds a record with
// `ScoreVO`'s own defaults, so the count matches the document.
std::vector<ScoreVO> GameXMLCodec::parseXMLToScoreVOs(const XmlElement& holder) {
    std::vector<ScoreVO> scores;
    for (const auto& entry : holder.children()) {
        ScoreVO score;
        if (const auto position = entry.attribute("position")) {
            score.position = integer(position);
        }
        if (const auto id = entry.attribute("id")) {
            score.username = *id;
        }
        if (const auto value = entry.attribute("value")) {
            score.score = integer(value);
        }
        scores.push_back(std::move(score));
    }
    return scores;
}

// The list has its own element names, such as `isYourTurn` and `opponent`, and holds them directly
// under the section. Racks, board and scores are not read, so this record can't stand in for a
// joined game.
std::shared_ptr<GameVO> GameXMLCodec::readGameListEntry(const XmlElement& section) {
    auto game = std::make_shared<GameVO>();
    game->gameID = text(section.child("gameID"));
    game->stake = integer(section.child("stake"));
    game->gameMode = text(section.child("gameMode"));
    game->isMyTurn = flag(section.child("isYourTurn"));
    game->opponentName = text(section.child("opponent"));
    game->gameState = text(section.child("state"));
    return game;
}

// The game is never null, even for a document without a known section. Sections may come in any
// order, as they fill different fields or overwrite: if two set the same field, the later one
// wins. Unknown types are skipped.
GameXMLCodec::JoinResult GameXMLCodec::readJoinResult(const XmlElement& document) {
    JoinResult result{.game = std::make_shared<GameVO>()};
    GameVO& game = *result.game;
    for (const auto& section : document.children("message")) {
        const std::string type = text(section.attribute("type"));
        if (type == "gameDetails") {
            readDetails(game, section);
            game.chatAllowed = flag(section.child("chatAllowed"));
        } else if (type == "joinGame") {
            readFields(game, section, JOIN_GAME_FIELDS);
            result.move = lastTurnOf(section);
        } else if (type == "startGame") {
            // Sets no move, since a game that is just starting has no last turn to show.
            readFields(game, section, START_GAME_FIELDS);
        } else if (type == "endGame") {
            readFields(game, section, END_GAME_FIELDS);
            result.move = lastTurnOf(section);
        } else if (type == "chat") {
            result.chat = parseXMLToChatVOs(section);
        }
    }
    return result;
}

// Works like `readJoinResult`, but does not read `chatAllowed` or the chat. A `startGame` section
// alone leaves the move none; a `gameTurn` section sets it.
GameXMLCodec::GameUpdate GameXMLCodec::readGameUpdate(const XmlElement& document) {
    GameUpdate result{.game = std::make_shared<GameVO>()};
    GameVO& game = *result.game;
    for (const auto& section : document.children("message")) {
        const std::string type = text(section.attribute("type"));
        if (type == "gameDetails") {
            readDetails(game, section);
        } else if (type == "startGame") {
            readFields(game, section, START_GAME_FIELDS);
        } else if (type == "gameTurn") {
            readFields(game, section, GAME_TURN_FIELDS);
            result.move = lastTurnOf(section);
        }
    }
    return result;
}

// An empty list still gives the enclosing `cards` element.
std::string GameXMLCodec::parseCardVOsToXML(const CardList& cards) {
    std::string xml = "<cards>";
    for (const auto& card : cards) {
        xml += cardXML(card);
    }
    return xml + "</cards>";
}

// The two joker swaps are written as one element that names a cell; other moves wrap a card list.
// A swap whose first card is at x 4 and y 7 gives the type with x='4' y='7', and neither pips nor
// suit.
std::optional<std::string> GameXMLCodec::parseMoveVOtoXML(const MoveVO& move) {
    std::string xml = "<?xml version='1.0' encoding='UTF-8'?><move type='" + move.moveType + "'";
    if (move.moveType == MoveVO::SWAP_JOKER || move.moveType == MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD) {
        // Cards that were never set count as an empty list here, so both cases end in none.
        const CardList& cards = orEmpty(move.cardsUsed);
        if (cards.empty()) {
            return std::nullopt;
        }
        // Only the first card names the cell; further cards in a swap are not sent.
        const CardVO& card = cards.front();
        return xml + " x='" + std::to_string(card.x) + "' y='" + std::to_string(card.y) + "' />";
    }
    xml += ">";
    // A move without cards set, unlike one with an empty list, gets no `cards` element at all.
    if (move.cardsUsed) {
        xml += parseCardVOsToXML(*move.cardsUsed);
    }
    return xml + "</move>";
}

}  // namespace tessaro
