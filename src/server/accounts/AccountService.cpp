#include "server/accounts/AccountService.h"

#include "server/base/Refusal.h"
#include "server/base/Secrets.h"
#include "server/base/Text.h"
#include "server/storage/AccountStore.h"

#include <utility>

namespace tessaro::server {

namespace {

using Reason = Refusal::Reason;

constexpr std::size_t MAXIMUM_NAME_LENGTH = 100;
constexpr std::size_t MAXIMUM_ADDRESS_LENGTH = 254;

bool isPlainLine(std::string_view text, std::size_t maximumLength) {
    return firstCharacters(text, maximumLength) == text && !hasControlCharacter(text);
}

/// Names and user ids travel in lists that are split at "|".
bool isName(std::string_view text) {
    return text.find_first_not_of(' ') != std::string_view::npos && text.find('|') == std::string_view::npos &&
           isPlainLine(text, MAXIMUM_NAME_LENGTH);
}

bool isAddress(std::string_view text) {
    return text.find('@') != std::string_view::npos && isPlainLine(text, MAXIMUM_ADDRESS_LENGTH);
}

/// The name is taken as trimmed.
void checkForm(const Application& application) {
    const bool isFacebook = application.kind == Account::Kind::Facebook;
    if (!isName(trimBlanks(application.name))) {
        throw Refusal(Reason::InvalidDetails, "That user name is not allowed");
    }
    if (!isAddress(application.address) && !(isFacebook && application.address.empty())) {
        throw Refusal(Reason::InvalidDetails, "That is not an e-mail address");
    }
    if (isFacebook ? !isName(application.password) : application.password.empty()) {
        throw Refusal(Reason::InvalidDetails, "That password is not allowed");
    }
}

}  // namespace

AccountService::AccountService(AccountStore& accounts, Scheduler& scheduler, int startingCoins)
    : _accounts(accounts), _scheduler(scheduler), _startingCoins(startingCoins) {}

void AccountService::create(const Application& application, std::function<void(const Creation&)> done) {
    hash(application.password, [this, application, done = std::move(done)](const std::string& passwordHash) {
        Creation creation;
        try {
            creation = admit(application, passwordHash);
        } catch (const Refusal& refusal) {
            creation = refusal;
        }
        done(creation);
    });
}

Account AccountService::admit(const Application& application, const std::string& passwordHash) {
    checkForm(application);
    Account account{
        .kind = application.kind,
        .userID = application.kind == Account::Kind::Facebook ? application.password : randomToken(),
        .name = std::string(trimBlanks(application.name)),
        .address = application.address,
        .passwordHash = passwordHash,
        .coins = _startingCoins,
    };
    if (_accounts.findByName(account.name)) {
        throw Refusal(Reason::NameTaken, "That user name is already in use");
    }
    if (_accounts.findByAddress(account.address)) {
        throw Refusal(Reason::AddressTaken, "That e-mail address already has an account");
    }
    if (_accounts.findByUserID(account.userID)) {
        throw Refusal(Reason::UserIDTaken, "That Facebook user already has an account");
    }
    _accounts.add(account);
    return account;
}

void AccountService::verify(AccountID id, const std::string& password, std::function<void(bool)> done) {
    const std::string passwordHash = _accounts.get(id).passwordHash;
    const auto isRight = std::make_shared<bool>(false);
    _scheduler.inBackground([password, passwordHash, isRight] { *isRight = matchesHash(password, passwordHash); },
                            [this, id, password, passwordHash, isRight, done = std::move(done)] {
                                if (_accounts.get(id).passwordHash == passwordHash) {
                                    done(*isRight);
                                } else {
                                    verify(id, password, done);
                                }
                            });
}

void AccountService::changePassword(AccountID id, const std::string& password, Task done) {
    const bool isAllowed = !password.empty() && _accounts.get(id).kind == Account::Kind::Email;
    hash(password, [this, id, isAllowed, done = std::move(done)](const std::string& passwordHash) {
        if (isAllowed) {
            _accounts.setPasswordHash(id, passwordHash);
        }
        done();
    });
}

void AccountService::hash(const std::string& password, std::function<void(const std::string&)> done) {
    const auto result = std::make_shared<std::string>();
    _scheduler.inBackground([password, result] { *result = hashPassword(password); },
                            [result, done = std::move(done)] {
                                if (result->empty()) {
                                    throw std::runtime_error("there is no memory to hash a password in");
                                }
                                done(*result);
                            });
}

}  // namespace tessaro::server
