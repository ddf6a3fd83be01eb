/*
 * Plays the app's side of a game over HRX: it finds or makes an account, logs in, asks for games
 * and turns moves into the XML that a room is sent. Requests go out without waiting, and a
 * matching `take...` call then waits for the answer. `takeJoin` sets `room`, `table` and `board`
 * afresh and `takeUpdate` brings the last two up to date, so a join has to be taken before
 * `sendMove` or `chooseMove` has a game to work from.
 */
#include "support/server/WirePlayer.h"

#include "support/tessaro/FindPlay.h"

#include <stdexcept>
#include <utility>

namespace support {

using tessaro::CardList;
using tessaro::CardVO;
using tessaro::MoveVO;

namespace {

// A card on column 5, row 8 gives " x='5' y='8'", with a leading blank so that it can follow an
// open tag's name or attributes.
std::string cellOf(const CardVO& card) {
    return card.x == CardVO::OFF_BOARD ? "" : " x='" + std::to_string(card.x) + "' y='" + std::to_string(card.y) + "'";
}

}  // namespace

Texts turnPairs(const MoveVO& move) {
    std::string data = "<?xml version='1.0' encoding='UTF-8'?><move type='" + move.moveType + "'";
    // A joker swap names just a cell, that of the first card, and throws if the move has no cards.
    // Other types list their cards, and a pass without any gives an empty list.
    if (move.moveType.starts_with(MoveVO::SWAP_JOKER)) {
        data += cellOf(move.cardsUsed.value().at(0)) + " />";
    } else {
        data += "><cards>";
        for (const auto& card : tessaro::orEmpty(move.cardsUsed)) {
            data += "<card pips='" + std::to_string(card.pips) + "' suit='" + std::to_string(card.suit) + "'" +
                    cellOf(card) + (card.isJoker ? " isJoker='true' />" : " />");
        }
        data += "</cards></move>";
    }
    return {"type|" + move.moveType, "data|" + data};
}

Reply createAccount(WireClient& client, const std::string& name, std::string address, const std::string& password) {
    if (address.empty()) {
        address = name + "@example.com";
    }
    client.sendToModule("userModule", "createAccountFromEmailAddress",
                        {"emailAddress|" + address, "userName|" + name, "password|" + password, "ipadVersion|false"});
    return client.takeReply("MESSAGE_accountCreatedOnServer");
}

WirePlayer::WirePlayer(std::uint16_t port, std::string playerName, const std::string& facebookID, Transport transport)
    : WireClient(port, transport), name(std::move(playerName)), userID(facebookID) {
    // Uses the member `name`, since `playerName` has been moved from by now.
    const std::string address = "emailAddress|" + name + "@example.com";
    if (facebookID.empty()) {
        sendToModule("userModule", "searchForEmailAddress", {address});
        userID = takeReply("MESSAGE_searchForEmailAddress")["//userID"];
        // An empty ID in the answer means that there is no such account yet. The new one gets the
        // default password, which the login below relies on.
        if (userID.empty()) {
            userID = createAccount(*this, name)["//userID"];
        }
    } else {
        // The Facebook ID doubles as the password, here and in the login below.
        sendToModule("userModule", "createAccountFromFacebook", {address, "userName|" + name, "password|" + userID});
        take("MESSAGE_accountCreatedOnServer");
    }
    if (const auto status = logIn(userID, facebookID.empty() ? "secret" : facebookID); status != "SUCCESS") {
        throw std::runtime_error(name + " cannot log in: " + status);
    }
    // Empties the inbox, so that a later `take` cannot return something left over from the login.
    drain();
}

void WirePlayer::search(std::string_view mode, const std::string& friendID) {
    sendToModule("createRoomModule", "searchForGame",
                 {"gameMode|" + std::string(mode), "friendID|" + friendID, "stake|1"});
}

void WirePlayer::invite(std::string_view mode, const std::string& address) {
    sendToModule("createRoomModule", "searchForGameWithEmailAddress",
                 {"gameMode|" + std::string(mode), "friendID|" + address, "stake|0"});
}

void WirePlayer::sendMove(std::string_view type, const CardList& cards) {
    sendMove({.moveType = std::string(type), .cardsUsed = cards});
}

const Reply& WirePlayer::takeJoin() {
    table = takeReply(JOIN_RESULT);
    room = table["//id"];
    board = table.cards("//cardsOnBoard");
    return table;
}

const Reply& WirePlayer::takeUpdate() {
    table = takeReply(GAME_UPDATE);
    // Cards are read from the board list and from the move. A card on an occupied cell replaces
    // the one lying there, so the cell does not end up with two, and cards that the update does
    // not mention stay in `board`.
    for (const auto& card : table.cards("(//cardsOnBoard | //move/cards)")) {
        if (card.x != CardVO::OFF_BOARD) {
            std::erase_if(board, [&card](const CardVO& lying) { return lying.isAt(card.x, card.y); });
            board.push_back(card);
        }
    }
    return table;
}

MoveVO WirePlayer::chooseMove() const {
    CardList cards = rack();
    if (auto play = findPlay(board, cards)) {
        return *play;
    }
    // Jokers are kept back from a swap. The other cards are swapped all together or not at all:
    // with 5 of them, a bag of 5 gives a swap and a bag of 4 a pass.
    std::erase_if(cards, [](const CardVO& card) { return card.isJoker; });
    if (std::ssize(cards) > table.number("//cardsInBag") || cards.empty()) {
        return {.moveType = std::string(MoveVO::PASS)};
    }
    return {.moveType = std::string(MoveVO::SWAP_CARDS), .cardsUsed = cards};
}

Reply WirePlayer::gameList() {
    sendToModule("userModule", "getRegisteredGames");
    return takeReply("MESSAGE_receivedListOfGames");
}

void startGame(WirePlayer& host, WirePlayer& guest, std::string_view mode) {
    host.search(mode);
    host.takeJoin();
    // The host's join has been taken by now, so the two searches reach the server in a fixed
    // order.
    guest.search(mode);
    guest.takeJoin();
    host.takeUpdate();
}

void startInvitedGame(WirePlayer& host, WirePlayer& guest) {
    host.invite("friendlyGame", guest.name + "@example.com");
    host.takeJoin();
    // Needs the host's `room`, which its `takeJoin` has just set.
    guest.join(host.room);
    guest.takeJoin();
    host.takeUpdate();
}

}  // namespace support
