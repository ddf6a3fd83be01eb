#pragma once

#include "app/services/IServerConnectionService.h"

#include <string>

namespace platform {
class EventDispatcher;
class Random;
class Scheduler;
}  // namespace platform

namespace tessaro {

class IPassAndPlayGamesService;

/// The game service for two people at one device: it deals, applies moves and keeps the games, as the server does
/// online. Its answers are sent before the call returns, and what it cannot do is answered by
/// `LoadingStatusEvent::FAILED`.
class PassAndPlayConnectionService final : public IServerConnectionService {
public:
    PassAndPlayConnectionService(platform::EventDispatcher& bus, IPassAndPlayGamesService& passAndPlayGames,
                                 platform::Scheduler& scheduler, platform::Random& random);

    // The stake is ignored, and a mode other than pass-and-play is answered with a failure.
    void createGame(std::string_view gameMode, int stake, std::string_view friendID, std::string_view myName) override;
    void joinGame(std::string_view gameID) override;
    // Ends the visit to the open game and deletes it if it is over; the argument is not used.
    void leaveGame(std::string_view gameID) override;
    void requestFullGameList() override;
    // Applies to the game last joined, so `joinGame` or `createGame` must come first.
    void processTurnFromUser(const MoveVO& move) override;
    void dismissGame(const GameVO& game) override;
    // There is no link that could be lost.
    [[nodiscard]] bool isConnected() const override { return true; }

    // The rest makes sense only against a server.
    void connect() override {}
    void checkEmail(std::string_view) override {}
    void loginWithUserID(std::string_view, std::string_view) override {}
    void loginWithEmailAddress(std::string_view, std::string_view) override {}
    void loginWithFacebook(std::string_view, std::string_view, std::string_view) override {}
    void createAccountWithEmailAddress(std::string_view, std::string_view, std::string_view) override {}
    void createAccountWithFacebook(std::string_view, std::string_view, std::string_view) override {}
    void updateUserStats() override {}
    void continueListeningForGameListUpdates() override {}
    void stopListeningForGameListUpdates() override {}
    void disconnect() override {}
    void assignPushNotificationToDevice(std::string_view, std::string_view) override {}
    void sendChatMessageToCurrentRoom(std::string_view) override {}
    void cancelCurrentGame(const GameVO&) override {}
    void logout(std::string_view, std::string_view) override {}
    void requestAllTimeScores() override {}
    void requestTodaysScores() override {}
    void inviteViaEmail(std::string_view, std::string_view, int) override {}
    void sendEmail(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    // Tells the caller that no password was changed.
    bool changePassword(std::string_view) override { return false; }
    // The callback is dropped without being called, so nothing may wait for it.
    void validateFacebookFriendsList(const FacebookFriendList&, FriendsCallback) override {}

private:
    [[nodiscard]] std::string freeGameID() const;
    void reportFailure();

    // The four references are borrowed and must outlive this object.
    platform::EventDispatcher& _bus;
    IPassAndPlayGamesService& _passAndPlayGames;
    platform::Scheduler& _scheduler;
    platform::Random& _random;
    // Empty while no game is open.
    std::string _currentGameID;
};

}  // namespace tessaro
