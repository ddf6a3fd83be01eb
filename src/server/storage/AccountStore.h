#pragma once

#include "server/accounts/Account.h"

#include <optional>
#include <vector>

namespace tessaro::server {

class Database;

struct Standing {
    /// From 1. Of two players with the same experience the older account comes first.
    int position = 0;
    std::string name;
    int experience = 0;
};

struct Leaderboard {
    std::vector<Standing> top;
    Standing own;
};

/// The accounts in the database. Names and addresses are compared without regard to the case of ASCII letters, and
/// names also without regard to blanks at their ends.
class AccountStore {
public:
    explicit AccountStore(Database& database);

    /// Gives the account its id.
    void add(Account& account);

    /// Writes the coins and the statistics.
    void save(const Account& account);
    void setPasswordHash(AccountID id, std::string_view passwordHash);

    /// The devices of one account that are kept. Registering one more forgets the one registered longest ago.
    static constexpr int MAXIMUM_PUSH_TOKENS = 5;

    /// A token belongs to the account that last registered it.
    void setPushToken(AccountID id, std::string_view token, std::string_view platform);

    /// The account must exist.
    [[nodiscard]] Account get(AccountID id) const;
    [[nodiscard]] std::optional<Account> findByUserID(std::string_view userID) const;
    [[nodiscard]] std::optional<Account> findByFacebookID(std::string_view facebookID) const;
    [[nodiscard]] std::optional<Account> findByName(std::string_view name) const;
    [[nodiscard]] std::optional<Account> findByAddress(std::string_view address) const;

    /// The best `length` players and `viewer`, by the experience of one day or, without a day, of all time.
    [[nodiscard]] Leaderboard leaderboard(AccountID viewer, std::optional<Day> day, int length) const;

private:
    Database& _database;
    std::string _findByNameQuery;
};

}  // namespace tessaro::server
