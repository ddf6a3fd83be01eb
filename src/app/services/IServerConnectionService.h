#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

struct FacebookFriendList;
struct GameVO;
struct MoveVO;

/// The one way in which commands reach a game, online or on this device. Answers are events on the application bus.
/// They may come before the call returns or long after it, and callers must work either way.
class IServerConnectionService {
public:
    /// Receives "true" or "false" for each friend, in the order of the list.
    using FriendsCallback = std::function<void(const std::vector<std::string>&)>;

    virtual ~IServerConnectionService() = default;

    /// Answered by `ConnectionServiceEvent::CONNECTION_ESTABLISHED` or `CONNECTION_HAS_FAILED`.
    virtual void connect() = 0;

    /// Answered by `LoginEvent::RESPONSE_EMAIL_CHECKED` or `AccountCreationEvent::GOTO_ACCOUNT_CREATION`.
    virtual void checkEmail(std::string_view emailAddress) = 0;

    /// Answered by `LoginEvent::ATTEMPT_FAILED`, or by the account's statistics and then `ATTEMPT_SUCCESS`.
    virtual void loginWithUserID(std::string_view userID, std::string_view password) = 0;
    virtual void loginWithEmailAddress(std::string_view userID, std::string_view password) = 0;
    virtual void loginWithFacebook(std::string_view facebookID, std::string_view userName,
                                   std::string_view emailAddress) = 0;

    /// Answered by `AccountCreationEvent::ACCOUNT_CREATION_SUCCESS` or `ACCOUNT_CREATION_FAILED`.
    virtual void createAccountWithEmailAddress(std::string_view emailAddress, std::string_view userName,
                                               std::string_view password) = 0;
    virtual void createAccountWithFacebook(std::string_view facebookID, std::string_view userName,
                                           std::string_view emailAddress) = 0;

    /// Answered by `GameUpdateEvent::JOIN_GAME` or a refusal. An empty `friendID` asks for a random opponent; in
    /// pass-and-play it is the second player's name, and `myName` the first's.
    virtual void createGame(std::string_view gameMode, int stake = 0, std::string_view friendID = {},
                            std::string_view myName = {}) = 0;

    /// Answered by `GameUpdateEvent::JOIN_GAME`, with the game's last move.
    virtual void joinGame(std::string_view gameID) = 0;
    virtual void leaveGame(std::string_view gameID) = 0;

    /// Answered by `UserStatsDataEvent::UPDATE_STATS`.
    virtual void updateUserStats() = 0;

    /// Answered by `GameListEvent::RECEIVED_GAME_LIST`.
    virtual void requestFullGameList() = 0;

    /// Starts and stops a `GameListEvent::UPDATE_SINGLE_GAME` for each change to one of the player's games.
    virtual void continueListeningForGameListUpdates() = 0;
    virtual void stopListeningForGameListUpdates() = 0;

    /// Answered by `GameUpdateEvent::TURN_TAKEN`, with the move as it was applied.
    virtual void processTurnFromUser(const MoveVO& move) = 0;

    /// Leaves the game, logs the account off and closes the link, without an event.
    virtual void disconnect() = 0;

    /// `platformName` is "ios" or "android".
    virtual void assignPushNotificationToDevice(std::string_view token, std::string_view platformName) = 0;

    /// The line comes back as `ChatUpdateEvent::EVENT_CHAT_UPDATE`.
    virtual void sendChatMessageToCurrentRoom(std::string_view text) = 0;

    /// Cancels `game` if it is the open one, and sends `PageEvent::BACK_PAGE`.
    virtual void cancelCurrentGame(const GameVO& game) = 0;
    virtual void logout(std::string_view userID, std::string_view password) = 0;

    /// Answered by `UserStatsDataEvent::RECEIVE_ALL_TIME_SCORES` and `RECEIVE_TODAYS_SCORES`.
    virtual void requestAllTimeScores() = 0;
    virtual void requestTodaysScores() = 0;

    /// Takes `game` off the player's list.
    virtual void dismissGame(const GameVO& game) = 0;

    /// As `createGame`, against the account that has this address.
    virtual void inviteViaEmail(std::string_view gameMode, std::string_view emailAddress, int stake = 0) = 0;
    virtual void sendEmail(std::string_view to, std::string_view from, std::string_view subject,
                           std::string_view message) = 0;

    /// Whether the change was sent.
    virtual bool changePassword(std::string_view newPassword) = 0;

    /// Asks which friends have an account. Without a server, `callback` is never called.
    virtual void validateFacebookFriendsList(const FacebookFriendList& friendList, FriendsCallback callback) = 0;

    [[nodiscard]] virtual bool isConnected() const = 0;
};

}  // namespace tessaro
