#pragma once

#include "tessaro/Dealing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What must not be guessed: tokens, passwords and the order of the cards.
namespace tessaro::server {

/// 128 random bits in hexadecimal. No seed has a bearing on them.
[[nodiscard]] std::string randomToken();

/// The system's own randomness, or with a seed a sequence that is the same in every run.
[[nodiscard]] Chance makeChance(std::optional<std::uint64_t> seed);

/// A salted Argon2id hash; empty if there was no memory for it. Slow on purpose, as is `matchesHash`.
[[nodiscard]] std::string hashPassword(std::string_view password);

[[nodiscard]] bool matchesHash(std::string_view password, const std::string& hash);

}  // namespace tessaro::server
