/*
 * Keeps the player's details between runs, with the password in the credential store and all other
 * fields in a local store that is flushed on every change. The password is also held in memory
 * together with a flag that tells whether its stored state is known. Reading the credential store
 * is put off until loadPassword, which should finish before password or hasHardDetails is relied
 * on. Resetting empties both stores and then announces it with an event.
 */
#include "app/services/UserDetailsService.h"

#include "platform/events/OwnedCallback.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tessaro {

using platform::StoredValue;

namespace {

// These texts are the keys in the saved store, so a changed one no longer finds what earlier runs
// wrote.
constexpr std::string_view USER_VO = "userVO";
constexpr std::string_view USER_ID = "userID";
constexpr std::string_view USERNAME = "username";
constexpr std::string_view PASSWORD = "password";
constexpr std::string_view EMAIL_ADDRESS = "emailAddress";
constexpr std::string_view FACEBOOK_ID = "facebookID";
constexpr std::string_view IS_FACEBOOK_SYNCED = "isFacebookSynced";
// PASSWORD is left out, because hasDetails looks at the password in memory instead.
constexpr std::array PLAIN_FIELDS{USER_VO, USER_ID, USERNAME, EMAIL_ADDRESS, FACEBOOK_ID, IS_FACEBOOK_SYNCED};

// This table and the next serve both reading and writing, so a row added here is saved and
// restored alike. The names are part of the saved record.
constexpr std::pair<std::string_view, std::string UserStatsVO::*> STATS_TEXTS[] = {
    {"username", &UserStatsVO::username},
    {"rank", &UserStatsVO::rank},
};

constexpr std::pair<std::string_view, int UserStatsVO::*> STATS_NUMBERS[] = {
    {"rankIndex", &UserStatsVO::rankIndex},
    {"coins", &UserStatsVO::coins},
    {"coinsWonFromGames", &UserStatsVO::coinsWonFromGames},
    {"coinsLostFromGames", &UserStatsVO::coinsLostFromGames},
    {"experience", &UserStatsVO::experience},
    {"experienceEarnedToday", &UserStatsVO::experienceEarnedToday},
    {"experienceUntilNextRank", &UserStatsVO::experienceUntilNextRank},
    {"totalGamesWon", &UserStatsVO::totalGamesWon},
    {"totalGamesDrawn", &UserStatsVO::totalGamesDrawn},
    {"totalGamesLost", &UserStatsVO::totalGamesLost},
    {"friendlyGamesWon", &UserStatsVO::friendlyGamesWon},
    {"friendlyGamesDrawn", &UserStatsVO::friendlyGamesDrawn},
    {"friendlyGamesLost", &UserStatsVO::friendlyGamesLost},
    {"rankedGamesWon", &UserStatsVO::rankedGamesWon},
    {"rankedGamesDrawn", &UserStatsVO::rankedGamesDrawn},
    {"rankedGamesLost", &UserStatsVO::rankedGamesLost},
    {"adrenalineGamesWon", &UserStatsVO::adrenalineGamesWon},
    {"adrenalineGamesDrawn", &UserStatsVO::adrenalineGamesDrawn},
    {"adrenalineGamesLost", &UserStatsVO::adrenalineGamesLost},
    {"bestScoreInAGame", &UserStatsVO::bestScoreInAGame},
    {"bestPointsEarnedFromATurn", &UserStatsVO::bestPointsEarnedFromATurn},
    {"totalNumberOfTilesPlayed", &UserStatsVO::totalNumberOfTilesPlayed},
    {"totalNumberOfTurnsTaken", &UserStatsVO::totalNumberOfTurnsTaken},
    {"totalNumberOfTurnsWhereMultipleHandsWerePlayed", &UserStatsVO::totalNumberOfTurnsWhereMultipleHandsWerePlayed},
};

}  // namespace

UserDetailsService::UserDetailsService(platform::LocalStores& stores, platform::CredentialStore& credentials)
    : _store(stores.open(STORE_NAME)), _aliases(stores.aliases()), _credentials(credentials) {
    // Must come before statistics are read or written, as both look up this alias.
    _aliases.registerClassAlias<UserStatsVO>("UserStatsVO");

    // Moves a password found in the local store to the credential store. The plain copy is
    // overwritten only after the write was requested.
    if (const auto passwordInClear = _store.get(PASSWORD).asText()) {
        // The qualified name makes it plain that this class's own version runs, since virtual
        // calls in a constructor do not reach further derived classes.
        UserDetailsService::setPassword(*passwordInClear);
        save(PASSWORD, {});
    }
}

std::optional<UserStatsVO> UserDetailsService::userStatsVO() const {
    const StoredValue& record = _store.get(USER_VO);
    // A record without the expected alias counts as no statistics at all, which differs from a
    // record whose numbers are all zero.
    if (record.alias() != _aliases.aliasOf<UserStatsVO>()) {
        return std::nullopt;
    }
    UserStatsVO stats;
    for (const auto& [field, member] : STATS_TEXTS) {
        stats.*member = record[field].asText().value_or("");
    }
    for (const auto& [field, member] : STATS_NUMBERS) {
        // A field that is absent or not a number reads as 0, so records saved before a row was
        // added can still be loaded.
        stats.*member = record[field].asInt().value_or(0);
    }
    return stats;
}

void UserDetailsService::setUserStatsVO(const UserStatsVO& stats) {
    auto record = StoredValue::record({}, _aliases.aliasOf<UserStatsVO>());
    for (const auto& [field, member] : STATS_TEXTS) {
        record.set(field, stats.*member);
    }
    for (const auto& [field, member] : STATS_NUMBERS) {
        record.set(field, stats.*member);
    }
    save(USER_VO, std::move(record));
}

std::optional<std::string> UserDetailsService::userID() const {
    return _store.get(USER_ID).asText();
}

void UserDetailsService::setUserID(const std::string& userID) {
    save(USER_ID, userID);
}

std::optional<std::string> UserDetailsService::username() const {
    return _store.get(USERNAME).asText();
}

void UserDetailsService::setUsername(const std::string& username) {
    save(USERNAME, username);
}

void UserDetailsService::setPassword(const std::string& password) {
    _isPasswordKnown = true;
    // The exchange stores the new value and returns the old one, so the credential store is
    // written only on a change. Setting "abc" twice writes once. Before the password is loaded the
    // old value is empty, so the first call writes in any case.
    if (std::exchange(_password, password) != password) {
        _credentials.write(password);
    }
}

std::optional<std::string> UserDetailsService::emailAddress() const {
    return _store.get(EMAIL_ADDRESS).asText();
}

void UserDetailsService::setEmailAddress(const std::string& emailAddress) {
    save(EMAIL_ADDRESS, emailAddress);
}

std::string UserDetailsService::facebookID() const {
    return _store.get(FACEBOOK_ID).asText().value_or("");
}

void UserDetailsService::setFacebookID(const std::string& facebookID) {
    // Set without a flush of its own, because the save below flushes both fields together. An id
    // of "42" sets the flag, an empty id clears it.
    _store.set(IS_FACEBOOK_SYNCED, !facebookID.empty());
    save(FACEBOOK_ID, facebookID);
}

bool UserDetailsService::isFacebookSynced() const {
    return _store.get(IS_FACEBOOK_SYNCED).asFlag().value_or(false);
}

bool UserDetailsService::hasDetails() const {
    // Any one field is enough. A password that has not been loaded yet is not seen here, only the
    // plain fields are.
    return _password || std::ranges::any_of(PLAIN_FIELDS, [this](auto field) { return !_store.get(field).isNone(); });
}

void UserDetailsService::saveDetailsFacebook(const std::string& username, const std::string& facebookID,
                                             const std::string& emailAddress) {
    setUsername(username);
    setFacebookID(facebookID);
    setEmailAddress(emailAddress);
    // The Facebook id doubles as the password.
    setPassword(facebookID);
}

void UserDetailsService::reset() {
    // Touching a locked keychain makes the desktop ask for its password, so it is left alone when it holds nothing.
    if (_isPasswordKnown ? _password.has_value() : hasDetails()) {
        // Once the password is known, its presence decides. Before that, any saved detail is taken
        // as a hint that a password may be stored too.
        _credentials.erase();
    }
    _password.reset();
    // After a reset it is certain that there is no password, so loadPassword has nothing to read,
    // and a read still under way drops its result.
    _isPasswordKnown = true;
    _store.clear();
    _store.flush();
    // Sent last, so listeners find the details already gone.
    dispatchEvent(platform::Event(CLEARED));
}

// Not a mere question: an empty or missing password wipes all details. Call it after loadPassword
// has finished, since a password not read yet looks missing here.
bool UserDetailsService::hasHardDetails() {
    if (_password.value_or("").empty()) {
        reset();
    }
    return hasDetails();
}

void UserDetailsService::loadPassword(std::function<void()> done) {
    // With the password known, or with no details that suggest one, `done` runs at once, before
    // this method returns. Otherwise it runs when the read completes.
    if (_isPasswordKnown || !hasDetails()) {
        done();
        return;
    }
    _credentials.read(platform::ownedBy(this, [this, done = std::move(done)](const auto& stored) {
        // A setPassword or reset during the read has already set the flag. Its newer value then
        // stays, and the stored one is discarded.
        if (!std::exchange(_isPasswordKnown, true)) {
            _password = stored;
        }
        done();
    }));
}

void UserDetailsService::save(std::string_view field, StoredValue value) {
    _store.set(field, std::move(value));
    _store.flush();
}

}  // namespace tessaro
