#pragma once

#include "app/services/IServerConnectionService.h"
#include "platform/events/Owner.h"
#include "platform/runtime/Scheduler.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Event;
class EventDispatcher;
class HttpClient;
class Injector;
class LocalStores;
class XmlElement;
}  // namespace platform

namespace syndar {
class AccountEvent;
class AccountManager;
class AttributeEvent;
class ConnectionManager;
class MessageManager;
class Room;
class RoomEvent;
class RoomManager;
class Server;
class Syndar;
class UserAccount;
struct Message;
}  // namespace syndar

namespace tessaro {

class IPassAndPlayGamesService;
class IServerSettingsVO;

/// The game service of online play: each call becomes a message to one of the game server's modules or to the game's
/// room, and each answer, an XML document in most cases, becomes the game's records and the app's events.
///
/// Only the server speaks for the server: a message that another client sent under one of its names is ignored.
class SyndarConnectionService final : public IServerConnectionService, public platform::Owner {
public:
    SyndarConnectionService(platform::EventDispatcher& bus, IServerSettingsVO& serverSettings,
                            IPassAndPlayGamesService& passAndPlayGamesService, platform::Scheduler& scheduler,
                            platform::LocalStores& stores, platform::HttpClient& http, platform::Injector& injector);
    ~SyndarConnectionService() override;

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
    void processTurnFromUser(const MoveVO& move) override;
    void disconnect() override;
    void assignPushNotificationToDevice(std::string_view token, std::string_view platformName) override;
    void sendChatMessageToCurrentRoom(std::string_view text) override;
    void cancelCurrentGame(const GameVO& game) override;
    void logout(std::string_view userID, std::string_view password) override;
    void requestAllTimeScores() override;
    void requestTodaysScores() override;
    void dismissGame(const GameVO& game) override;
    void inviteViaEmail(std::string_view gameMode, std::string_view emailAddress, int stake) override;
    void sendEmail(std::string_view to, std::string_view from, std::string_view subject,
                   std::string_view message) override;
    bool changePassword(std::string_view newPassword) override;
    void validateFacebookFriendsList(const FacebookFriendList& friendList, FriendsCallback callback) override;
    [[nodiscard]] bool isConnected() const override { return _isConnected; }

    /// The facade, once the first `connect` has made it.
    [[nodiscard]] syndar::Syndar* syndarInstance() const { return _syndarInstance.get(); }
    /// The room of the game on screen.
    [[nodiscard]] const std::shared_ptr<syndar::Room>& currentRoom() const { return _currentRoom; }
    /// Whether a password is kept, which it is only while a login is under way.
    [[nodiscard]] bool holdsPassword() const { return !_cachedPassword.empty(); }

private:
    /// Handles the text of a reply.
    using ReplyHandler = void (SyndarConnectionService::*)(const std::string& text);

    enum class Leaderboard { AllTime, Today };

    // The link.
    void createSyndarInstance();
    void connectCallback(const platform::Event& event);
    void stopListeningForConnectOutcome();
    void connectSilentlyThenRun(std::function<void()> rerun);
    /// Whether a login or an e-mail check has to wait for a link of its own.
    [[nodiscard]] bool needsFreshLink() const { return !_isConnected || _isLoggingOff; }
    void listenForLoss();
    void stopListeningForLoss();
    void handleDisconnection();
    void handleCloseDuringLogoff();
    void handleLogoff(const syndar::AccountEvent& event);
    void stopAwaitingLogoff();
    void userLoggedInElseWhere(const std::string& text);
    void forgetAccount();
    void closeLinkOnPurpose();

    // Replies.
    void listen(std::string_view name, ReplyHandler handler);
    void stopListening(std::string_view name);
    /// The document, or a missing element after a log line and the dial's closing.
    [[nodiscard]] platform::XmlElement parseReply(std::string_view name, const std::string& text);
    void dispatch(const platform::Event& event);
    void reportFailure(double progress = 0);

    // Logins and accounts.
    void checkEmailCallback(const std::string& text);
    void checkIfUserCanLogin(const std::string& text);
    void callbackLoginWithUserID(const syndar::AccountEvent& event);
    void createAccountCallback(const std::string& text);
    void userAttributeChanged(const syndar::AttributeEvent& event);
    void endLoginAttempt();

    // Games.
    void searchForGame(std::string_view message, std::string_view gameMode, std::string_view friendID, int stake);
    void listenForJoinOutcome();
    void requestFullGameListCallback(const std::string& text);
    void gameYourNotInHasUpdated(const std::string& text);
    void handleJoinOrCreateRoomErrorMessage(const std::string& text);
    void handleRoomHasBeenAssignedAsMarkedForJoining(const std::string& text);
    void handleJoinResult(const syndar::RoomEvent& event);
    void gameCurrentlyViewedUpdated(const std::string& text);
    void gameCurrentlyViewedChatMessaged(const std::string& text);
    [[nodiscard]] bool isLocalGameOpen() const;
    [[nodiscard]] bool isCurrentRoom(std::string_view gameID) const;
    void leaveCurrentRoom();

    // Leaderboards and friends.
    void requestScores(Leaderboard leaderboard);
    void sendScoresRequest(Leaderboard leaderboard);
    void highScoreCallback(const std::string& text);
    void facebookFriendsValidated(const std::string& text);

    platform::EventDispatcher& _bus;
    IServerSettingsVO& _serverSettings;
    IPassAndPlayGamesService& _passAndPlayGamesService;
    platform::Scheduler& _scheduler;
    platform::LocalStores& _stores;
    platform::HttpClient& _http;
    platform::Injector& _injector;

    std::unique_ptr<syndar::Syndar> _syndarInstance;
    syndar::Server* _server = nullptr;
    syndar::MessageManager* _messageManager = nullptr;
    syndar::AccountManager* _accountManager = nullptr;
    syndar::RoomManager* _roomManager = nullptr;
    syndar::ConnectionManager* _connectionManager = nullptr;

    std::shared_ptr<syndar::Room> _currentRoom;
    std::shared_ptr<syndar::UserAccount> _accountInstance;
    bool _isConnected = false;
    bool _silentConnect = false;
    /// From a logout until its answer or the link's close, the link still serves the account that is leaving.
    bool _isLoggingOff = false;
    std::function<void()> _afterConnectionCallback;
    /// The failure of an attempt that could not start, which arrives, as any outcome does, after `connect` returns.
    platform::Timer _unstartedAttemptFailure;
    std::string _cachedUserID;
    std::string _cachedPassword;
    std::string _cachedEmail;

    /// The leaderboard whose reply is awaited, and those asked for meanwhile, which wait for it.
    std::deque<Leaderboard> _leaderboardRequests;
    FriendsCallback _facebookFriendsListValidationCallback;
};

}  // namespace tessaro
