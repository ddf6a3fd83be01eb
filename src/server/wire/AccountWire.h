#pragma once

#include "server/accounts/Account.h"

#include <optional>
#include <string>
#include <vector>

/// Accounts on the wire: their attributes, and the documents about them.
namespace tessaro::server {

class Refusal;
struct Application;
struct Leaderboard;

struct Attribute {
    friend bool operator==(const Attribute&, const Attribute&) = default;

    std::string name;
    std::string value;
};

using Attributes = std::vector<Attribute>;

/// The name, the coins and the statistics. They are the same attributes in the same order for every account.
[[nodiscard]] Attributes attributesOf(const Account& account, Day today);

/// The form in which a login carries them.
[[nodiscard]] std::string attributeText(const Attributes& attributes);

[[nodiscard]] std::string addressSearchDocument(std::string_view address, const std::optional<Account>& account);
[[nodiscard]] std::string creationDocument(const Account& account);
[[nodiscard]] std::string creationDocument(const Application& application, const Refusal& refusal);
[[nodiscard]] std::string mayLogInDocument(const std::optional<Account>& account);
[[nodiscard]] std::string refusalDocument(const Refusal& refusal);

/// `day` is that of the leaderboard; none for the one of all time.
[[nodiscard]] std::string leaderboardDocument(const Leaderboard& leaderboard, std::optional<Day> day);

}  // namespace tessaro::server
