/*
 * Runs the e-mail check, the login, account creation and statistics updates over the Syndar link,
 * and turns the server's answers into events for the application. A module request has a message
 * type whose callback first stops listening, then reads the XML reply and dispatches the outcome.
 * Login takes two steps: the server is asked whether the user may log in, and only then does the
 * account manager log in, so the id and password stay cached in between. A successful login sets
 * the account instance, from which the statistics are read on login and again when its attributes
 * change.
 */
#include "app/constants/TessaroMessageEvents.h"
#include "app/events/AccountCreationEvent.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/LoginEvent.h"
#include "app/events/UserStatsDataEvent.h"
#include "app/services/GameXMLCodec.h"
#include "app/services/SyndarConnectionService.h"
#include "platform/runtime/XmlElement.h"
#include "syndar/Server.h"
#include "syndar/Status.h"
#include "syndar/Syndar.h"
#include "syndar/accounts/AccountManager.h"
#include "syndar/attributes/AttributeEvent.h"

#include <algorithm>
#include <string>

namespace tessaro {

using platform::XmlElement;

namespace {

// This module takes the e-mail check and the account creation requests; the one below takes the
// login check and the password change.
constexpr std::string_view USER_MODULE = "userModule";
constexpr std::string_view USER_MANAGER = "UserManager-Static";

/// The account attributes that hold the player's statistics, each a whole number.
const std::pair<std::string, int UserStatsVO::*> NUMERIC_STATISTICS[] = {
    {"RANKVALUE", &UserStatsVO::rankIndex},
    {"CREDITS", &UserStatsVO::coins},
    {"STATS_LOST_COINS", &UserStatsVO::coinsLostFromGames},
    {"STATS_EARNED_COINS", &UserStatsVO::coinsWonFromGames},
    {"EXPERIENCE", &UserStatsVO::experience},
    {"EXPERIENCE_TODAY", &UserStatsVO::experienceEarnedToday},
    {"STATS_EXP_UNTIL_NEXT_LEVEL", &UserStatsVO::experienceUntilNextRank},
    {"STATS_TOTAL_WON", &UserStatsVO::totalGamesWon},
    {"STATS_TOTAL_DRAW", &UserStatsVO::totalGamesDrawn},
    {"STATS_TOTAL_LOST", &UserStatsVO::totalGamesLost},
    {"STATS_FRIENDLY_WON", &UserStatsVO::friendlyGamesWon},
    {"STATS_FRIENDLY_DRAW", &UserStatsVO::friendlyGamesDrawn},
    {"STATS_FRIENDLY_LOST", &UserStatsVO::friendlyGamesLost},
    {"STATS_RANKED_WON", &UserStatsVO::rankedGamesWon},
    {"STATS_RANKED_DRAW", &UserStatsVO::rankedGamesDrawn},
    {"STATS_RANKED_LOST", &UserStatsVO::rankedGamesLost},
    {"STATS_ADRENALINE_WON", &UserStatsVO::adrenalineGamesWon},
    {"STATS_ADRENALINE_DRAW", &UserStatsVO::adrenalineGamesDrawn},
    {"STATS_ADRENALINE_LOST", &UserStatsVO::adrenalineGamesLost},
    {"STATS_BEST_SCORE", &UserStatsVO::bestScoreInAGame},
    {"STATS_BEST_PLAY", &UserStatsVO::bestPointsEarnedFromATurn},
    {"STATS_TOTAL_TILES", &UserStatsVO::totalNumberOfTilesPlayed},
    {"STATS_TOTAL_PLAYS", &UserStatsVO::totalNumberOfTurnsTaken},
    {"STATS_TOTAL_MULTI_HAND_PLAYS", &UserStatsVO::totalNumberOfTurnsWhereMultipleHandsWerePlayed},
};

/// Changes of these attributes leave the statistics as they are.
constexpr std::string_view ATTRIBUTES_WITHOUT_STATISTICS[] = {"GAME_ID", "LAST_LOGIN"};

// Builds a full snapshot from the account's current attributes, so no value of an earlier snapshot
// carries over. A missing user name or rank becomes an empty text.
UserStatsVO statisticsOf(const syndar::UserAccount& account) {
    UserStatsVO stats{
        .username = account.getAttribute("USERNAME").value_or(""),
        .rank = account.getAttribute("RANK").value_or(""),
    };
    // Each row pairs an attribute with the member it fills, so the value of "CREDITS" lands in
    // `coins`. A further whole-number statistic needs only a row in the table.
    for (const auto& [name, field] : NUMERIC_STATISTICS) {
        stats.*field = GameXMLCodec::integer(account.getAttribute(name));
    }
    return stats;
}

/// The user name, address and id that an answer about an account gives.
struct AccountDetails {
    explicit AccountDetails(const XmlElement& document) {
        // All three values come from this one section, whether the answer reports success or
        // failure, so callers can build the details before they look at the result.
        const XmlElement details = GameXMLCodec::section(document, "userAccountDetails");
        userName = details.child("userName").text();
        emailAddress = details.child("emailAddress").text();
        userID = details.child("userID").text();
    }

    std::string userName;
    std::string emailAddress;
    std::string userID;
};

/// The `result` of the first section of that type that has a child of the same name, if any.
std::optional<std::string> resultOf(const XmlElement& document, std::string_view type) {
    // Callers tell a missing result from one that is not "true": the first means that the reply
    // holds no answer, the second is a refusal or a "not found".
    return GameXMLCodec::section(document, type).child(type).attribute("result");
}

}  // namespace

// Asks the server whether an account has this address; checkEmailCallback receives the answer.
// When the link has to be renewed first, the call only stores the address and runs again once
// connected.
void SyndarConnectionService::checkEmail(std::string_view emailAddress) {
    if (needsFreshLink()) {
        // The argument is a view that may be gone by the time the link is up, so the address is
        // kept in a member until then.
        _cachedEmail = emailAddress;
        // The rerun gets a copy, so its argument does not point into `_cachedEmail`, which it
        // would assign again if the link still needed renewing.
        connectSilentlyThenRun([this] { checkEmail(std::string(_cachedEmail)); });
        return;
    }
    _server->sendModuleMessage(USER_MODULE, "searchForEmailAddress", {{"emailAddress", emailAddress}});
    dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
    listen(TessaroMessageEvents::MESSAGE_TYPE_SEARCH_FOR_EMAIL_ADDRESS, &SyndarConnectionService::checkEmailCallback);
}

// Leads the player on from the address: a known one goes to the login with the account's name and
// id, any other to account creation.
void SyndarConnectionService::checkEmailCallback(const std::string& text) {
    stopListening(TessaroMessageEvents::MESSAGE_TYPE_SEARCH_FOR_EMAIL_ADDRESS);
    // Comes before the reply is read, so the loading display ends even when the text turns out to
    // be unusable.
    dispatch(LoadingStatusEvent(LoadingStatusEvent::COMPLETE, 1));
    const XmlElement document = parseReply(TessaroMessageEvents::MESSAGE_TYPE_SEARCH_FOR_EMAIL_ADDRESS, text);
    const auto result = resultOf(document, "searchForEmailAccount");
    // Without a result it is open whether the address has an account, so neither of the two events
    // below is sent.
    if (!result) {
        return;
    }
    const AccountDetails details(document);
    // Only the exact text "true" counts as found. In both cases the address from the reply travels
    // along, so the next step can use it.
    if (*result == "true") {
        dispatch(
            LoginEvent(LoginEvent::RESPONSE_EMAIL_CHECKED, details.userName, "", details.emailAddress, details.userID));
    } else {
        dispatch(AccountCreationEvent(AccountCreationEvent::GOTO_ACCOUNT_CREATION, "", details.userName, "",
                                      details.emailAddress));
    }
}

// First step of every login here, also for the e-mail and Facebook variants. It sends only the id;
// the password waits in `_cachedPassword` until checkIfUserCanLogin hands it to the account
// manager.
void SyndarConnectionService::loginWithUserID(std::string_view userID, std::string_view password) {
    dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
    // Both values are stored before the link is looked at, because the rerun after connecting and
    // the second login step read them from these members.
    _cachedUserID = userID;
    _cachedPassword = password;
    if (needsFreshLink()) {
        // The rerun assigns to the same two members that supply its arguments, so it is given
        // copies instead of views into them.
        connectSilentlyThenRun([this] { loginWithUserID(std::string(_cachedUserID), std::string(_cachedPassword)); });
        return;
    }
    // The listener is in place before the request leaves, so even an immediate answer finds it.
    listen(TessaroMessageEvents::MESSAGE_TYPE_CHECK_USER_CAN_LOGIN, &SyndarConnectionService::checkIfUserCanLogin);
    _server->sendModuleMessage(USER_MANAGER, "checkIfUserCanLogin", {{"userID", _cachedUserID}});
}

// The first argument is a user id, not an address. The event that checkEmailCallback sends for a
// known address carries such an id.
void SyndarConnectionService::loginWithEmailAddress(std::string_view userID, std::string_view password) {
    loginWithUserID(userID, password);
}

void SyndarConnectionService::loginWithFacebook(std::string_view facebookID, std::string_view /*userName*/,
                                                std::string_view /*emailAddress*/) {
    // A Facebook account has its Facebook id as its password too.
    loginWithUserID(facebookID, facebookID);
}

// Second step of the login: reads the server's permission and, if it is given, passes the cached
// details to the account manager. Its answer arrives in callbackLoginWithUserID.
void SyndarConnectionService::checkIfUserCanLogin(const std::string& text) {
    stopListening(TessaroMessageEvents::MESSAGE_TYPE_CHECK_USER_CAN_LOGIN);
    const XmlElement document = parseReply(TessaroMessageEvents::MESSAGE_TYPE_CHECK_USER_CAN_LOGIN, text);
    // An unreadable reply ends the attempt without the ATTEMPT_FAILED event, which is kept for an
    // actual refusal.
    if (!document) {
        endLoginAttempt();
        return;
    }
    // Refusal is the default, so a reply in which no message carries a result does not let the
    // player in.
    bool isAllowed = false;
    // The first message with a result decides and later ones are not looked at. With one message
    // lacking the element, then "false", then "true", the loop stops at the second and the login
    // is refused.
    for (const auto& message : document.children("message")) {
        if (const auto result = message.child("checkIfUserCanLogin").attribute("result")) {
            isAllowed = *result == "true";
            break;
        }
    }
    if (!isAllowed) {
        endLoginAttempt();
        dispatch(LoginEvent(LoginEvent::ATTEMPT_FAILED));
        return;
    }
    // Added just before the login and removed in the callback, so one result is handled once,
    // however many attempts follow each other.
    _accountManager->addEventListener(syndar::AccountEvent::LOGIN_RESULT, this,
                                      &SyndarConnectionService::callbackLoginWithUserID);
    _accountManager->login(_cachedUserID, _cachedPassword);
}

// Ends the login with one of three outcomes: a refusal, a success, or a failed connection. A
// SUCCESS that brings no account counts as the third, since there would be nothing to read
// statistics from.
void SyndarConnectionService::callbackLoginWithUserID(const syndar::AccountEvent& event) {
    _accountManager->removeEventListener(syndar::AccountEvent::LOGIN_RESULT, this,
                                         &SyndarConnectionService::callbackLoginWithUserID);
    // The account manager has used the password by now, so it is cleared before any event can
    // start another attempt that caches a new one.
    endLoginAttempt();
    const auto& status = event.getStatus();
    // Both statuses give the same event as a refusal in checkIfUserCanLogin, so listeners need to
    // handle only one kind of rejected login.
    if (status == syndar::Status::ACCOUNT_NOT_FOUND || status == syndar::Status::AUTHORIZATION_FAILED) {
        dispatch(LoginEvent(LoginEvent::ATTEMPT_FAILED));
    } else if (status == syndar::Status::SUCCESS && event.getAccount()) {
        // Runs while `_accountInstance` still refers to the earlier account; after the next line
        // that account could no longer be reached through it.
        forgetAccount();
        _accountInstance = event.getAccount();
        // Reads `_accountInstance`, so it has to follow the assignment. It also precedes
        // ATTEMPT_SUCCESS, so the statistics are out before listeners learn of the login.
        updateUserStats();
        _accountInstance->addEventListener(syndar::AttributeEvent::UPDATE, this,
                                           &SyndarConnectionService::userAttributeChanged);
        listen(TessaroMessageEvents::USER_LOGGED_IN_ELSEWHERE, &SyndarConnectionService::userLoggedInElseWhere);
        dispatch(LoginEvent(LoginEvent::ATTEMPT_SUCCESS, _accountInstance->getAttribute("USERNAME").value_or("")));
    } else {
        // An answer that no flow knows, such as a client that is logged in already: a fresh link sets it straight, and
        // the stored details stay for the Reconnect that the failure offers.
        closeLinkOnPurpose();
        dispatch(ConnectionServiceEvent(ConnectionServiceEvent::CONNECTION_HAS_FAILED));
    }
}

// Clears the password alone; the user id stays cached. An unreadable permission reply, a refusal
// and every result of the account manager pass through here.
void SyndarConnectionService::endLoginAttempt() {
    _cachedPassword.clear();
}

void SyndarConnectionService::createAccountWithEmailAddress(std::string_view emailAddress, std::string_view userName,
                                                            std::string_view password) {
    // Unlike the login, account creation does not connect by itself. Without a link the call
    // returns with no request and no event.
    if (!_isConnected) {
        return;
    }
    dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
    _server->sendModuleMessage(
        USER_MODULE, "createAccountFromEmailAddress",
        {{"emailAddress", emailAddress}, {"userName", userName}, {"password", password}, {"ipadVersion", "false"}});
    listen(TessaroMessageEvents::MESSAGE_TYPE_ACCOUNT_CREATED_ON_SERVER,
           &SyndarConnectionService::createAccountCallback);
}

// The Facebook id is sent as the password, and loginWithFacebook later logs in with that same
// value; the two must stay in step.
void SyndarConnectionService::createAccountWithFacebook(std::string_view facebookID, std::string_view userName,
                                                        std::string_view emailAddress) {
    if (!_isConnected) {
        return;
    }
    _server->sendModuleMessage(USER_MODULE, "createAccountFromFacebook",
                               {{"emailAddress", emailAddress}, {"userName", userName}, {"password", facebookID}});
    listen(TessaroMessageEvents::MESSAGE_TYPE_ACCOUNT_CREATED_ON_SERVER,
           &SyndarConnectionService::createAccountCallback);
}

// Handles the answer for both ways of creating an account, since they listen for the same message
// type. It does not log in; the success event carries the new user id for that.
void SyndarConnectionService::createAccountCallback(const std::string& text) {
    stopListening(TessaroMessageEvents::MESSAGE_TYPE_ACCOUNT_CREATED_ON_SERVER);
    const XmlElement document = parseReply(TessaroMessageEvents::MESSAGE_TYPE_ACCOUNT_CREATED_ON_SERVER, text);
    if (!document) {
        return;
    }
    const auto result = resultOf(document, "createAccountResult");
    // A readable reply without a result is reported as a failure, but no ACCOUNT_CREATION_FAILED
    // follows because there is no error to pass on.
    if (!result) {
        reportFailure(1);
        return;
    }
    const AccountDetails details(document);
    if (*result == "true") {
        dispatch(AccountCreationEvent(AccountCreationEvent::ACCOUNT_CREATION_SUCCESS, details.userID, details.userName,
                                      "", details.emailAddress));
        return;
    }
    // The error text joins code and reason with a colon: code 12 and reason "name taken" become
    // "12:name taken". Listeners that split it should do so at the first colon, as the reason may
    // contain more.
    const XmlElement error = GameXMLCodec::section(document, "error");
    reportFailure(1);
    dispatch(AccountCreationEvent(AccountCreationEvent::ACCOUNT_CREATION_FAILED, "", details.userName, "",
                                  details.emailAddress, "",
                                  error.child("errorCode").text() + ":" + error.child("reason").text()));
}

// True means that the request was sent, not that the server accepted it; no reply is awaited here.
// The cached login details are left as they are.
bool SyndarConnectionService::changePassword(std::string_view newPassword) {
    if (!_isConnected) {
        return false;
    }
    _server->sendModuleMessage(USER_MANAGER, "changePassword", {{"changeTo", newPassword}});
    return true;
}

void SyndarConnectionService::updateUserStats() {
    // Stays at its default values without a link or an account. The event is sent all the same, so
    // displays are reset instead of keeping the previous player's numbers.
    UserStatsVO stats;
    if (_isConnected && _accountInstance) {
        stats = statisticsOf(*_accountInstance);
    }
    dispatch(UserStatsDataEvent(UserStatsDataEvent::UPDATE_STATS, stats));
}

// One changed attribute makes all statistics be read and sent again: a new "CREDITS" value
// triggers an update, while a new "LAST_LOGIN" is ignored.
void SyndarConnectionService::userAttributeChanged(const syndar::AttributeEvent& event) {
    if (std::ranges::find(ATTRIBUTES_WITHOUT_STATISTICS, event.getChangedAttr().name) ==
        std::end(ATTRIBUTES_WITHOUT_STATISTICS)) {
        updateUserStats();
    }
}

}  // namespace tessaro
