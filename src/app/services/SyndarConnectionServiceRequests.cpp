/*
 * Sends the requests that need no login flow of their own: leaderboards, e-mails, the push token
 * and the check of Facebook friends. Leaderboard requests pass through a queue whose front is the
 * one the server is working on, and each reply removes it and sends the next. The friends check
 * keeps its callback in a member until the reply arrives. E-mails and push tokens are sent without
 * waiting for any answer.
 */
#include "app/constants/TessaroMessageEvents.h"
#include "app/events/UserStatsDataEvent.h"
#include "app/services/GameXMLCodec.h"
#include "app/services/SyndarConnectionService.h"
#include "app/vos/FacebookFriendList.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/XmlElement.h"
#include "syndar/Server.h"

#include <string>
#include <utility>

namespace tessaro {

using platform::XmlElement;

namespace {

constexpr std::string_view USER_MANAGER = "UserManager-Static";

/// What tells the two leaderboards apart: the request, the element of the reply and the answer's event.
struct LeaderboardForm {
    std::string_view request;
    // Looked up in both the "hiScores" and the "playerScore" section, so it has to match the
    // leaderboard that was requested.
    std::string_view element;
    UserStatsDataEvent::Type answer;
};

constexpr LeaderboardForm ALL_TIME{"getHighScoresTop100AndMineEXP", "experience",
                                   UserStatsDataEvent::RECEIVE_ALL_TIME_SCORES};
constexpr LeaderboardForm TODAY{"getHighScoresTop100AndMineToday", "experience_today",
                                UserStatsDataEvent::RECEIVE_TODAYS_SCORES};

}  // namespace

void SyndarConnectionService::requestAllTimeScores() {
    requestScores(Leaderboard::AllTime);
}

void SyndarConnectionService::requestTodaysScores() {
    requestScores(Leaderboard::Today);
}

void SyndarConnectionService::requestScores(Leaderboard leaderboard) {
    // Over a lost link the request would go nowhere, and the dial would wait for an answer that never comes.
    if (!_server || !_isConnected) {
        // The request is not queued in this case; an entry that was never sent would block all
        // later ones.
        reportFailure();
        return;
    }
    // Both leaderboards answer under one name and neither reply says which it is, so one is asked for at a time.
    _leaderboardRequests.push_back(leaderboard);
    // A size of one means that nothing was under way. If AllTime and then Today are requested, the
    // first is sent at once, while the second finds a size of two and waits for highScoreCallback.
    if (_leaderboardRequests.size() == 1) {
        sendScoresRequest(leaderboard);
    }
}

// Expects `leaderboard` to be the front of the queue, because the callback takes the front entry
// to interpret the reply.
void SyndarConnectionService::sendScoresRequest(Leaderboard leaderboard) {
    listen(TessaroMessageEvents::MESSAGE_TYPE_RECEIVED_HIGHSCORES, &SyndarConnectionService::highScoreCallback);
    _server->sendModuleMessage(USER_MANAGER, (leaderboard == Leaderboard::AllTime ? ALL_TIME : TODAY).request);
}

void SyndarConnectionService::highScoreCallback(const std::string& text) {
    stopListening(TessaroMessageEvents::MESSAGE_TYPE_RECEIVED_HIGHSCORES);
    // A reply with nothing queued cannot be matched to a leaderboard, so it is dropped.
    if (_leaderboardRequests.empty()) {
        return;
    }
    // Refers to one of the two constants and not to the queue entry, so it stays valid after the
    // pop below.
    const LeaderboardForm& form = _leaderboardRequests.front() == Leaderboard::AllTime ? ALL_TIME : TODAY;
    _leaderboardRequests.pop_front();
    // The next request leaves before this reply is read, so an unreadable reply cannot hold up the
    // queue. The listener removed above is registered again by this call.
    if (!_leaderboardRequests.empty()) {
        sendScoresRequest(_leaderboardRequests.front());
    }

    const XmlElement document = parseReply(TessaroMessageEvents::MESSAGE_TYPE_RECEIVED_HIGHSCORES, text);
    if (!document) {
        return;
    }
    std::vector<ScoreVO> scores;
    // Stays empty when the reply has no entry for the player, which keeps "no score" apart from a
    // score of zero.
    std::optional<ScoreVO> ownScore;
    for (const auto& section : document.children("message")) {
        const auto type = section.attribute("type");
        if (type == "hiScores") {
            scores = GameXMLCodec::parseXMLToScoreVOs(section.child(form.element));
        } else if (type == "playerScore") {
            // The section is parsed as a list like the other one, but only its first entry is
            // taken as the player's own.
            const auto entries = GameXMLCodec::parseXMLToScoreVOs(section.child(form.element));
            ownScore = entries.empty() ? std::nullopt : std::optional(entries.front());
        }
    }
    // The place of the statistics stays empty, as this event carries only scores.
    dispatch(UserStatsDataEvent(form.answer, std::nullopt, std::move(scores), std::move(ownScore)));
}

void SyndarConnectionService::sendEmail(std::string_view to, std::string_view from, std::string_view subject,
                                        std::string_view message) {
    // Without a link the message is dropped, and the caller is not told.
    if (_isConnected) {
        _server->sendModuleMessage(USER_MANAGER, "sendEmail",
                                   {{"to", to}, {"from", from}, {"subject", subject}, {"message", message}});
    }
}

void SyndarConnectionService::assignPushNotificationToDevice(std::string_view token, std::string_view platformName) {
    if (_isConnected) {
        _server->sendModuleMessage("userModule", "assignPushDeviceTokenToUser",
                                   {{"devicePushToken", token}, {"isHDVersion", "false"}, {"platform", platformName}});
    }
}

void SyndarConnectionService::validateFacebookFriendsList(const FacebookFriendList& friendList,
                                                          FriendsCallback callback) {
    // There is room for one callback, so a second call before the reply replaces the first one's.
    _facebookFriendsListValidationCallback = std::move(callback);
    std::vector<std::string> ids;
    ids.reserve(friendList.length());
    for (const auto& facebookFriend : friendList.friends) {
        ids.push_back(facebookFriend.id);
    }
    if (_isConnected) {
        listen(TessaroMessageEvents::MESSAGE_TYPE_FACEBOOK_FRIENDS_LIST_VALIDATED,
               &SyndarConnectionService::facebookFriendsValidated);
        // The ids travel as one text: friends 11, 12 and 15 are sent as "11,12,15".
        _server->sendModuleMessage(USER_MANAGER, "validateFriendsList", {{"ids", platform::join(ids, ",")}});
    }
}

void SyndarConnectionService::facebookFriendsValidated(const std::string& text) {
    stopListening(TessaroMessageEvents::MESSAGE_TYPE_FACEBOOK_FRIENDS_LIST_VALIDATED);
    // The member is emptied before the call, so a callback that starts another validation can
    // store its successor without losing it. A reply with no callback waiting is ignored.
    if (const auto callback = std::exchange(_facebookFriendsListValidationCallback, nullptr)) {
        callback(platform::split(text, ","));
    }
}

}  // namespace tessaro
