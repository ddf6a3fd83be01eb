#pragma once

#include "support/server/WireClient.h"
#include "tessaro/vo/gamevo/MoveVO.h"

namespace support {

inline constexpr const char* JOIN_RESULT = "MESSAGE_joinRoomResult";
inline constexpr const char* JOIN_REFUSAL = "MESSAGE_roomCouldNotBeCreated";
inline constexpr const char* GAME_UPDATE = "MESSAGE_gameCurrentlyViewedUpdateEvent";

/// The two arguments of a "MSG_TURN".
[[nodiscard]] Texts turnPairs(const tessaro::MoveVO& move);

/// Asks for an account, by default "NAME@example.com" with the password "secret", and returns the answer.
Reply createAccount(WireClient& client, const std::string& name, std::string address = {},
                    const std::string& password = "secret");

/// A logged-in client that keeps up with the game it has open, as the app does.
class WirePlayer : public WireClient {
public:
    /// Makes the account unless it exists, and logs in. With a `facebookID` it is a Facebook account.
    WirePlayer(std::uint16_t port, std::string name, const std::string& facebookID = {},
               Transport transport = Transport::Socket);

    /// These ask without waiting: `takeJoin` or a refusal follows.
    void search(std::string_view mode, const std::string& friendID = {});
    void invite(std::string_view mode, const std::string& address);
    void join(const std::string& gameID) { send("u4", {gameID, ""}); }

    void sendMove(const tessaro::MoveVO& move) { sendToRoom(room, "MSG_TURN", turnPairs(move)); }
    void sendMove(std::string_view type, const tessaro::CardList& cards = {});

    /// These return the new `table`.
    const Reply& takeJoin();
    const Reply& takeUpdate();

    /// A play if it sees one, else a swap, and with an empty bag a pass.
    [[nodiscard]] tessaro::MoveVO chooseMove() const;

    [[nodiscard]] bool isMyTurn() const { return table["//isMyTurn"] == "true"; }
    [[nodiscard]] bool isOver() const { return table["//state"] == "GameOVER"; }
    [[nodiscard]] tessaro::CardList rack() const { return table.cards("//personalStatus/rack"); }
    [[nodiscard]] Reply gameList();

    std::string name;
    std::string userID;
    std::string room;

    /// The latest join result or update.
    Reply table;
    tessaro::CardList board;
};

/// Has the two search in turn, and returns when both have been dealt their cards.
void startGame(WirePlayer& host, WirePlayer& guest, std::string_view mode);

/// The same for a friendly game to which `host` invites `guest` by address, and which `guest` then opens.
void startInvitedGame(WirePlayer& host, WirePlayer& guest);

}  // namespace support
