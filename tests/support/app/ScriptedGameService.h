#pragma once

#include "app/services/IServerConnectionService.h"
#include "app/vos/UserStatsVO.h"
#include "platform/events/EventDispatcher.h"
#include "tessaro/vo/gamevo/GameVO.h"
#include "tessaro/vo/gamevo/MoveVO.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// An online game service that only records what it is asked. The test answers in the server's place, through the
/// functions here or with any event on the bus.
class ScriptedGameService final : public tessaro::IServerConnectionService {
public:
    explicit ScriptedGameService(platform::EventDispatcher& bus) : _bus(bus) {}

    // What was asked.

    /// The arguments of each call of one operation, joined by ", ": `callsTo("logout")` gives {"7, secret"}. A game
    /// stands for its id, a move for its type, and a friend list for its ids.
    [[nodiscard]] std::vector<std::string> callsTo(std::string_view operation) const;

    /// Every move that was sent, whole.
    [[nodiscard]] const std::vector<tessaro::MoveVO>& moves() const { return _moves; }

    void forgetCalls();

    // The answers.

    void establishLink();
    void failToConnect();
    void loseLink();

    /// Answers an e-mail check with an account.
    void findAccount(const std::string& userID);
    /// Answers an e-mail check without one.
    void findNoAccount();
    /// Refuses a new account, as the server does a taken name.
    void refuseAccount();
    /// Sends the statistics and then the success, under their user name.
    void acceptLogin(const tessaro::UserStatsVO& stats);
    void refuseLogin();
    void reportLoginElsewhere();

    void listGames(const std::vector<tessaro::GameVO>& games);
    void openGame(const tessaro::GameVO& game, const std::optional<tessaro::MoveVO>& lastMove = std::nullopt);
    void reportTurn(const tessaro::GameVO& game, const std::optional<tessaro::MoveVO>& move = std::nullopt);

    /// Answers the latest friends check with "true" or "false" for each friend.
    void answerFriendsCheck(const std::vector<std::string>& answer);

    // The service. As the gateway does, it raises the dial for an e-mail check, a login and an e-mail account.

    void connect() override;
    void checkEmail(std::string_view emailAddress) override;
    void loginWithUserID(std::string_view userID, std::string_view password) override;
    void loginWithEmailAddress(std::string_view userID, std::string_view password) override;
    void loginWithFacebook(std::string_view facebookID, std::string_view userName,
                           std::string_view emailAddress) override;
    void createAccountWithEmailAddress(std::string_view emailAddress, std::string_view userName,
                                       std::string_view password) override;
    void createAccountWithFacebook(std::string_view facebookID, std::string_view userName,
                                   std::string_view emailAddress) override;
    void createGame(std::string_view gameMode, int stake, std::string_view friendID, std::string_view myName) override;
    void joinGame(std::string_view gameID) override;
    void leaveGame(std::string_view gameID) override;
    void updateUserStats() override;
    void requestFullGameList() override;
    void continueListeningForGameListUpdates() override;
    void stopListeningForGameListUpdates() override;
    void processTurnFromUser(const tessaro::MoveVO& move) override;
    void disconnect() override;
    void assignPushNotificationToDevice(std::string_view token, std::string_view platformName) override;
    void sendChatMessageToCurrentRoom(std::string_view text) override;
    void cancelCurrentGame(const tessaro::GameVO& game) override;
    void logout(std::string_view userID, std::string_view password) override;
    void requestAllTimeScores() override;
    void requestTodaysScores() override;
    void dismissGame(const tessaro::GameVO& game) override;
    void inviteViaEmail(std::string_view gameMode, std::string_view emailAddress, int stake) override;
    void sendEmail(std::string_view to, std::string_view from, std::string_view subject,
                   std::string_view message) override;
    bool changePassword(std::string_view newPassword) override;
    void validateFacebookFriendsList(const tessaro::FacebookFriendList& friendList, FriendsCallback callback) override;
    [[nodiscard]] bool isConnected() const override { return _isConnected; }

private:
    struct Call {
        std::string operation;
        std::string arguments;
    };

    void record(std::string_view operation, std::initializer_list<std::string_view> arguments = {});
    void recordBehindDial(std::string_view operation, std::initializer_list<std::string_view> arguments);

    platform::EventDispatcher& _bus;
    std::vector<Call> _calls;
    std::vector<tessaro::MoveVO> _moves;
    FriendsCallback _friendsCallback;
    bool _isConnected = false;
};

}  // namespace support
