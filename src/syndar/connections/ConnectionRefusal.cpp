/*
 * Splits the description of a ban at `Tokens::RS` into its time, duration and reason, and keeps
 * the description whole as well.
 */
#include "syndar/connections/ConnectionRefusal.h"

#include "platform/runtime/Text.h"
#include "syndar/Tokens.h"

namespace syndar {

ConnectionRefusal::ConnectionRefusal(std::string_view reason, std::string_view description)
    : reason(reason), description(description) {
    if (reason != ConnectionRefusalReason::BANNED) {
        return;
    }
    const auto parts = platform::split(description, Tokens::RS);
    bannedAt = readReal(parts[0]);
    // Later parts may be missing; their fields then keep their defaults.
    if (parts.size() > 1) {
        banDuration = readReal(parts[1]);
    }
    if (parts.size() > 2) {
        banReason = parts[2];
    }
}

}  // namespace syndar
