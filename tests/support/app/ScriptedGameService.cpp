/*
 * Lets a test play the server. The operations mostly just log their name and arguments through
 * record(), and the answering functions dispatch on the shared bus the events that a server's
 * reply would cause. Nothing links the two halves, so an operation stays unanswered until the test
 * calls an answering function or dispatches an event itself. The connected flag follows the
 * answers and disconnect(), while a friends check is answered through its stored callback instead
 * of the bus.
 */
#include "support/app/ScriptedGameService.h"

#include "app/events/AccountCreationEvent.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/GameListEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/LoginEvent.h"
#include "app/events/UserStatsDataEvent.h"
#include "app/vos/FacebookFriendList.h"
#include "platform/runtime/Text.h"

#include <utility>

namespace support {

using namespace tessaro;
using std::string_view;

// Matches the name exactly and keeps the order of the calls. A call without arguments still adds
// an entry, so the size of the result is the number of calls, and an operation never asked for
// gives an empty vector.
std::vector<std::string> ScriptedGameService::callsTo(string_view operation) const {
    std::vector<std::string> found;
    for (const auto& call : _calls) {
        if (call.operation == operation) {
            found.push_back(call.arguments);
        }
    }
    return found;
}

// Empties both logs together, so that moves() and callsTo("processTurnFromUser") stay in step. The
// connected flag and a waiting friends callback are kept.
void ScriptedGameService::forgetCalls() {
    _calls.clear();
    _moves.clear();
}

void ScriptedGameService::establishLink() {
    // Set before the dispatch, so a listener that asks isConnected() while handling the event gets
    // the new state. The other link answers keep the same order.
    _isConnected = true;
    _bus.dispatchEvent(ConnectionServiceEvent(ConnectionServiceEvent::CONNECTION_ESTABLISHED));
}

void ScriptedGameService::failToConnect() {
    _isConnected = false;
    _bus.dispatchEvent(ConnectionServiceEvent(ConnectionServiceEvent::CONNECTION_HAS_FAILED));
}

void ScriptedGameService::loseLink() {
    _isConnected = false;
    _bus.dispatchEvent(ConnectionServiceEvent(ConnectionServiceEvent::SERVER_KILL_CONNECT));
}

void ScriptedGameService::findAccount(const std::string& userID) {
    // Ends the dial that checkEmail() raised with START, before the listeners learn the result.
    _bus.dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::COMPLETE, 1));
    _bus.dispatchEvent(LoginEvent(LoginEvent::RESPONSE_EMAIL_CHECKED, "", "", "", userID));
}

void ScriptedGameService::findNoAccount() {
    _bus.dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::COMPLETE, 1));
    _bus.dispatchEvent(AccountCreationEvent(AccountCreationEvent::GOTO_ACCOUNT_CREATION));
}

void ScriptedGameService::refuseAccount() {
    // FAILED ends the dial here where the e-mail answers use COMPLETE. The refusal text is fixed,
    // so each refusal reads the same.
    _bus.dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    _bus.dispatchEvent(
        AccountCreationEvent(AccountCreationEvent::ACCOUNT_CREATION_FAILED, "", "", "", "", "", "101:name taken"));
}

void ScriptedGameService::acceptLogin(const UserStatsVO& stats) {
    // Statistics go first, so they have been sent by the time a listener hears of the success.
    // Unlike findAccount(), this dispatches no LoadingStatusEvent.
    _bus.dispatchEvent(UserStatsDataEvent(UserStatsDataEvent::UPDATE_STATS, stats));
    _bus.dispatchEvent(LoginEvent(LoginEvent::ATTEMPT_SUCCESS, stats.username));
}

void ScriptedGameService::refuseLogin() {
    _bus.dispatchEvent(LoginEvent(LoginEvent::ATTEMPT_FAILED));
}

void ScriptedGameService::reportLoginElsewhere() {
    // A login elsewhere also costs the link, whereas refuseLogin() leaves the flag as it was.
    _isConnected = false;
    _bus.dispatchEvent(LoginEvent(LoginEvent::USER_LOGGED_IN_ELSEWHERE));
}

void ScriptedGameService::listGames(const std::vector<GameVO>& games) {
    // The event carries newly made GameVO objects, so the test may change or drop its own vector
    // afterwards. An empty vector still sends an event, with an empty list.
    const auto list = std::make_shared<GameList>();
    for (const auto& game : games) {
        list->push_back(std::make_shared<GameVO>(game));
    }
    _bus.dispatchEvent(GameListEvent(GameListEvent::RECEIVED_GAME_LIST, list));
}

void ScriptedGameService::openGame(const GameVO& game, const std::optional<MoveVO>& lastMove) {
    _bus.dispatchEvent(GameUpdateEvent(GameUpdateEvent::JOIN_GAME, std::make_shared<GameVO>(game), lastMove));
}

void ScriptedGameService::reportTurn(const GameVO& game, const std::optional<MoveVO>& move) {
    _bus.dispatchEvent(GameUpdateEvent(GameUpdateEvent::TURN_TAKEN, std::make_shared<GameVO>(game), move));
}

void ScriptedGameService::answerFriendsCheck(const std::vector<std::string>& answer) {
    // Needs a check that is still waiting, and uses it up. The member is emptied before the
    // callback runs, so a callback that starts another check stores its successor without having
    // it wiped afterwards.
    std::exchange(_friendsCallback, nullptr)(answer);
}

void ScriptedGameService::connect() {
    // Asking for a link does not make one: isConnected() changes only when the test calls
    // establishLink().
    record("connect");
}

void ScriptedGameService::checkEmail(string_view emailAddress) {
    recordBehindDial("checkEmail", {emailAddress});
}

void ScriptedGameService::loginWithUserID(string_view userID, string_view password) {
    recordBehindDial("loginWithUserID", {userID, password});
}

void ScriptedGameService::loginWithEmailAddress(string_view userID, string_view password) {
    recordBehindDial("loginWithEmailAddress", {userID, password});
}

void ScriptedGameService::loginWithFacebook(string_view facebookID, string_view userName, string_view emailAddress) {
    recordBehindDial("loginWithFacebook", {facebookID, userName, emailAddress});
}

void ScriptedGameService::createAccountWithEmailAddress(string_view emailAddress, string_view userName,
                                                        string_view password) {
    recordBehindDial("createAccountWithEmailAddress", {emailAddress, userName, password});
}

void ScriptedGameService::createAccountWithFacebook(string_view facebookID, string_view userName,
                                                    string_view emailAddress) {
    // Raises no dial, unlike the account by e-mail, so no START is dispatched.
    record("createAccountWithFacebook", {facebookID, userName, emailAddress});
}

void ScriptedGameService::createGame(string_view gameMode, int stake, string_view friendID, string_view myName) {
    // The temporary text of the stake lives until the call returns, by which time record() has
    // copied it. A stake of 5 for friend "7" is logged as "mode, 5, 7, name".
    record("createGame", {gameMode, std::to_string(stake), friendID, myName});
}

void ScriptedGameService::joinGame(string_view gameID) {
    record("joinGame", {gameID});
}

void ScriptedGameService::leaveGame(string_view gameID) {
    record("leaveGame", {gameID});
}

void ScriptedGameService::updateUserStats() {
    record("updateUserStats");
}

void ScriptedGameService::requestFullGameList() {
    record("requestFullGameList");
}

void ScriptedGameService::continueListeningForGameListUpdates() {
    record("continueListeningForGameListUpdates");
}

void ScriptedGameService::stopListeningForGameListUpdates() {
    record("stopListeningForGameListUpdates");
}

void ScriptedGameService::processTurnFromUser(const MoveVO& move) {
    // The log holds just the type of the move, so the whole move is kept separately for moves().
    _moves.push_back(move);
    record("processTurnFromUser", {move.moveType});
}

void ScriptedGameService::disconnect() {
    // Drops the flag without any event; a test that wants the listeners told uses loseLink().
    _isConnected = false;
    record("disconnect");
}

void ScriptedGameService::assignPushNotificationToDevice(string_view token, string_view platformName) {
    record("assignPushNotificationToDevice", {token, platformName});
}

void ScriptedGameService::sendChatMessageToCurrentRoom(string_view text) {
    record("sendChatMessageToCurrentRoom", {text});
}

void ScriptedGameService::cancelCurrentGame(const GameVO& game) {
    record("cancelCurrentGame", {game.gameID});
}

void ScriptedGameService::logout(string_view userID, string_view password) {
    record("logout", {userID, password});
}

void ScriptedGameService::requestAllTimeScores() {
    record("requestAllTimeScores");
}

void ScriptedGameService::requestTodaysScores() {
    record("requestTodaysScores");
}

void ScriptedGameService::dismissGame(const GameVO& game) {
    record("dismissGame", {game.gameID});
}

void ScriptedGameService::inviteViaEmail(string_view gameMode, string_view emailAddress, int stake) {
    record("inviteViaEmail", {gameMode, emailAddress, std::to_string(stake)});
}

void ScriptedGameService::sendEmail(string_view to, string_view from, string_view subject, string_view message) {
    record("sendEmail", {to, from, subject, message});
}

bool ScriptedGameService::changePassword(string_view newPassword) {
    record("changePassword", {newPassword});
    // The attempt is logged either way, but succeeds only while the link is up.
    return _isConnected;
}

void ScriptedGameService::validateFacebookFriendsList(const FacebookFriendList& friendList, FriendsCallback callback) {
    std::vector<std::string> ids;
    for (const auto& entry : friendList.friends) {
        ids.push_back(entry.id);
    }
    // One callback is held at a time: after two checks without an answer between them,
    // answerFriendsCheck() reaches only the second.
    _friendsCallback = std::move(callback);
    record("validateFacebookFriendsList", {platform::join(ids, ", ")});
}

void ScriptedGameService::record(string_view operation, std::initializer_list<string_view> arguments) {
    // Views may end with the caller's strings, so the log takes copies. {"7", "secret"} becomes
    // "7, secret"; an argument that itself contains ", " looks like two.
    const std::vector<std::string> texts(arguments.begin(), arguments.end());
    _calls.push_back({std::string(operation), platform::join(texts, ", ")});
}

void ScriptedGameService::recordBehindDial(string_view operation, std::initializer_list<string_view> arguments) {
    // Logged before START goes out, so a listener to that event already finds the call in
    // callsTo().
    record(operation, arguments);
    _bus.dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::START));
}

}  // namespace support
