#include "server/modules/AccountModule.h"

#include "server/accounts/AccountService.h"
#include "server/base/Log.h"
#include "server/base/Refusal.h"
#include "server/modules/Switchboard.h"
#include "server/storage/AccountStore.h"
#include "server/storage/FileDrop.h"
#include "server/wire/Document.h"
#include "server/wire/Mail.h"
#include "server/wire/Names.h"
#include "tessaro/vo/TextFields.h"

namespace tessaro::server {

namespace {

using namespace std::chrono_literals;

constexpr int LEADERBOARD_LENGTH = 100;

/// Room for the tokens of every push service that the app knows, whose longest are a few hundred characters.
constexpr std::size_t MAXIMUM_PUSH_TOKEN_LENGTH = 4096;
constexpr std::size_t MAXIMUM_PLATFORM_LENGTH = 16;

/// Invitations and the server's own notices alike.
constexpr int MAXIMUM_MAILS_PER_HOUR = 20;

constexpr std::string_view SUPPORT_ADDRESS = "support@example.com";

/// Says that the password has changed, and never what it now is.
Mail passwordChangeMail(const Account& account) {
    Document html("html");
    const Element body = html.root().add("body");
    body.add("p").text("Hello " + account.name + ",");
    body.add("p").text("The password of your Tessaro account has been changed. From now on, log in with the new one.");
    body.add("p").text("If you did not change it yourself, please write to us at " + std::string(SUPPORT_ADDRESS) +
                       ".");
    return {account.address, std::string(SUPPORT_ADDRESS), "Your Tessaro password has been changed", html.text()};
}

void logOff(Client& client, const Frame& frame) {
    const std::string& userID = frame.argument(0);
    std::string_view status = Statuses::SUCCESS;
    if (client.account() == NOBODY) {
        status = Statuses::NOT_LOGGED_IN;
    } else if (userID != client.userID()) {
        status = Statuses::PERMISSION_DENIED;
    } else {
        client.logOff();
    }
    client.send(Hrx::LOGOFF_RESULT, {userID, status});
}

Requester requesterOf(Client& client) {
    return {client.link().peerAddress(), client.weak_from_this()};
}

/// Wraps the answer to a slow job, which is dropped if its client has gone by then. An answer that fails, as when the
/// account cannot be read to admit its player, would leave the app waiting, and a lost link has it try again.
template <class Answer>
auto forClient(Switchboard& switchboard, Client& client, Answer answer) {
    return [&switchboard, waiting = client.weak_from_this(), job = client.beginJob(), answer](const auto& result) {
        if (const auto present = waiting.lock()) {
            switchboard.actFor(*present);
            try {
                answer(*present, result);
            } catch (...) {
                switchboard.hangUp(*present);
                throw;
            }
        }
    };
}

}  // namespace

AccountModule::AccountModule(Switchboard& switchboard, Scheduler& scheduler, AccountService& service,
                             AccountStore& accounts, const FileDrop& mail)
    : _switchboard(switchboard),
      _scheduler(scheduler),
      _service(service),
      _accounts(accounts),
      _mail(mail),
      _mailAllowance(MAXIMUM_MAILS_PER_HOUR, 1h) {
    using namespace Modules;
    using enum Switchboard::Access;
    const struct {
        std::string_view module;
        std::string_view name;
        Switchboard::Access access;
        void (AccountModule::*handler)(Client&, const ModuleMessage&);
    } routes[] = {
        {USER, "searchForEmailAddress", Anyone, &AccountModule::searchForAddress},
        {USER, "createAccountFromEmailAddress", Anyone, &AccountModule::createAccount<Account::Kind::Email>},
        {USER, "createAccountFromFacebook", Anyone, &AccountModule::createAccount<Account::Kind::Facebook>},
        {USER, "assignPushDeviceTokenToUser", LoggedIn, &AccountModule::storePushToken},
        {USER_MANAGER, "checkIfUserCanLogin", Anyone, &AccountModule::checkMayLogIn},
        {USER_MANAGER, "validateFriendsList", Anyone, &AccountModule::checkFriends},
        {USER_MANAGER, "changePassword", LoggedIn, &AccountModule::changePassword},
        {USER_MANAGER, "sendEmail", LoggedIn, &AccountModule::sendMail},
        {USER_MANAGER, "getHighScoresTop100AndMineEXP", LoggedIn, &AccountModule::sendAllTimeLeaderboard},
        {USER_MANAGER, "getHighScoresTop100AndMineToday", LoggedIn, &AccountModule::sendTodaysLeaderboard},
    };
    for (const auto& route : routes) {
        switchboard.onModuleMessage(route.module, route.name, route.access, std::bind_front(route.handler, this));
    }
    switchboard.onFrame(Hrx::LOGIN, std::bind_front(&AccountModule::logIn, this));
    switchboard.onFrame(Hrx::LOGOFF, logOff);
}

void AccountModule::logIn(Client& client, const Frame& frame) {
    const std::string& userID = frame.argument(0);
    const std::string& password = frame.argument(1);
    const auto account = _accounts.findByUserID(userID);
    if (!account) {
        client.send(Hrx::LOGIN_RESULT, {userID, Statuses::ACCOUNT_NOT_FOUND});
        return;
    }
    const auto answer = [this, id = account->id, userID](Client& applicant, const Verdict& verdict) {
        // The app waits for an answer that could only be a guess. A lost link has it try again. The fault is the
        // server's, so it is told however many lines the client has had of its own.
        if (!verdict.wasChecked) {
            logLine("client " + applicant.id() + ": dropped: its password could not be checked");
            _switchboard.hangUp(applicant);
            return;
        }
        if (verdict.wasSlowed) {
            applicant.noteOnce("slowed the password checks of an account after repeated failures");
        }
        std::string_view status = Statuses::SUCCESS;
        if (applicant.account() != NOBODY) {
            status = Statuses::ALREADY_LOGGED_IN;
        } else if (!verdict.isRight) {
            status = Statuses::AUTHORIZATION_FAILED;
        } else {
            admit(applicant, id);
        }
        applicant.send(Hrx::LOGIN_RESULT, {userID, status});
    };
    checkNotBusy(client);
    _service.verify(account->id, requesterOf(client), password, forClient(_switchboard, client, answer));
}

// A well-behaved app asks for one hash at a time, and many apps may share an address.
void AccountModule::checkNotBusy(const Client& client) const {
    if (_service.isBusyFor(client.link().peerAddress())) {
        throw BadInput("too many password checks wait for this address");
    }
}

void AccountModule::admit(Client& client, AccountID id) {
    if (Client* const earlier = _switchboard.clientOf(id)) {
        earlier->tell(Replies::LOGGED_IN_ELSEWHERE, Document().text());
        earlier->logOff();
    }
    client.logIn(_accounts.get(id), dayOf(_scheduler.now()));
}

void AccountModule::searchForAddress(Client& client, const ModuleMessage& message) {
    const std::string& address = message.value("emailAddress");
    client.tell(Replies::ADDRESS_SEARCH, addressSearchDocument(address, _accounts.findByAddress(address)));
}

void AccountModule::checkMayLogIn(Client& client, const ModuleMessage& message) {
    client.tell(Replies::MAY_LOG_IN, mayLogInDocument(_accounts.findByUserID(message.value("userID"))));
}

void AccountModule::checkFriends(Client& client, const ModuleMessage& message) {
    std::string answers;
    if (const std::string& ids = message.value("ids"); !ids.empty()) {
        for (const auto id : TextFields::fieldsOf(ids, ',')) {
            answers.append(answers.empty() ? "" : ",").append(flagText(_accounts.findByFacebookID(id).has_value()));
        }
    }
    client.tell(Replies::FRIENDS_CHECK, answers);
}

template <Account::Kind KIND>
void AccountModule::createAccount(Client& client, const ModuleMessage& message) {
    const Application application{KIND, message.value("userName"), message.value("emailAddress"),
                                  message.value("password")};
    const auto answer = [this, application](Client& applicant, const AccountService::Creation& creation) {
        // Neither made nor turned down, the account could only be told of as a guess, and a lost link has the app try
        // again. The fault is the server's, so it is told however many lines the client has had of its own.
        if (std::holds_alternative<Unmade>(creation)) {
            logLine("client " + applicant.id() + ": dropped: its account could not be made");
            _switchboard.hangUp(applicant);
            return;
        }
        const auto* const refusal = std::get_if<Refusal>(&creation);
        applicant.tell(Replies::ACCOUNT_CREATION, refusal != nullptr ? creationDocument(application, *refusal)
                                                                     : creationDocument(std::get<Account>(creation)));
    };
    checkNotBusy(client);
    _service.create(application, requesterOf(client), forClient(_switchboard, client, answer));
}

void AccountModule::changePassword(Client& client, const ModuleMessage& message) {
    const AccountID id = client.account();
    checkNotBusy(client);
    _service.changePassword(id, requesterOf(client), message.value("changeTo"),
                            [this, id, requester = client.weak_from_this(), job = client.beginJob()](
                                PasswordChange change) { settlePasswordChange(requester.lock().get(), id, change); });
}

// The app takes the change as made, and so only a lost link can tell it otherwise. It promises this mail to the player
// who has just changed the password.
void AccountModule::settlePasswordChange(Client* requester, AccountID id, PasswordChange change) {
    if (requester != nullptr && change == PasswordChange::Failed) {
        // Not one of the client's own lines, of which it has only so many.
        logLine("client " + requester->id() + ": dropped: its password change could not be written");
        _switchboard.hangUp(*requester);
        return;
    }
    if (requester != nullptr) {
        _switchboard.actFor(*requester);
    }
    if (change == PasswordChange::Changed) {
        post(requester, id, passwordChangeMail(_accounts.get(id)));
    }
}

void AccountModule::storePushToken(Client& client, const ModuleMessage& message) {
    const std::string& token = message.value("devicePushToken");
    const std::string& platform = message.value("platform");
    if (token.size() > MAXIMUM_PUSH_TOKEN_LENGTH || platform.size() > MAXIMUM_PLATFORM_LENGTH) {
        client.noteOnce("refused a push token or platform that is too long");
        return;
    }
    _accounts.setPushToken(client.account(), token, platform);
}

void AccountModule::sendMail(Client& client, const ModuleMessage& message) {
    post(&client, client.account(),
         {message.value("to"), message.value("from"), message.value("subject"), message.value("message")});
}

void AccountModule::post(Client* sender, AccountID id, const Mail& mail) {
    const auto refuse = [sender](std::string_view why) {
        if (sender != nullptr) {
            sender->noteOnce(why);
        }
    };
    const auto text = mail.compose(_scheduler.now());
    if (!text) {
        refuse("refused a mail with a line break in a header");
    } else if (!_mailAllowance.use(id, _scheduler.now())) {
        refuse("refused mail past the hourly allowance");
    } else {
        _mail.store(*text);
    }
}

void AccountModule::sendAllTimeLeaderboard(Client& client, const ModuleMessage& /*message*/) {
    sendLeaderboard(client, std::nullopt);
}

void AccountModule::sendTodaysLeaderboard(Client& client, const ModuleMessage& /*message*/) {
    sendLeaderboard(client, dayOf(_scheduler.now()));
}

void AccountModule::sendLeaderboard(const Client& client, std::optional<Day> day) const {
    const Leaderboard leaderboard = _accounts.leaderboard(client.account(), day, LEADERBOARD_LENGTH);
    client.tell(Replies::LEADERBOARD, leaderboardDocument(leaderboard, day));
}

}  // namespace tessaro::server
