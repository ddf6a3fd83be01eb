#pragma once

#include "server/base/Scheduler.h"

#include <optional>
#include <string_view>

namespace tessaro::server {

enum class Mode { Friendly, Ranked, Adrenaline };

/// The name by which the app and the database know the mode.
[[nodiscard]] std::string_view nameOf(Mode mode);
[[nodiscard]] std::optional<Mode> modeNamed(std::string_view name);

/// Whether a game is played for coins and experience, and against the clock.
[[nodiscard]] constexpr bool isCompetitive(Mode mode) {
    return mode != Mode::Friendly;
}

/// The coins that it costs to sit down: the stake of a competitive game, the fee of a friendly one.
[[nodiscard]] int priceOf(Mode mode);

/// The part of the price that is played for: all of it, or in a friendly game none.
[[nodiscard]] int stakeOf(Mode mode);

/// What the winner is paid: both stakes, less the table's share.
[[nodiscard]] int prizeOf(Mode mode);

struct TurnLengths {
    /// None for a game without a clock.
    [[nodiscard]] std::optional<Duration> of(Mode mode) const;

    std::chrono::seconds ranked = std::chrono::minutes(3);
    std::chrono::seconds adrenaline = std::chrono::minutes(1);
};

}  // namespace tessaro::server
