/*
 * Keeps the terms of each mode in one table and derives names, prices and prizes from it.
 * `termsOf` looks up the row of a mode, while `modeNamed` goes the other way and gives none for a
 * name that is not there.
 */
#include "server/games/Mode.h"

#include "tessaro/constants/TessaroGameConstants.h"

#include <algorithm>
#include <cmath>

namespace tessaro::server {

namespace {

using namespace TessaroGameConstants;

struct Terms {
    Mode mode;
    std::string_view name;
    int price;
    double tableFee;
};

// Each `Mode` needs a row here, because `termsOf` dereferences what it finds without a check.
constexpr Terms TERMS[] = {
    {Mode::Friendly, FRIENDLY_GAME, FRIENDLY_GAME_COST, 0},
    {Mode::Ranked, RANKED_GAME, RANKED_GAME_STAKE, RANKED_TABLE_FEE},
    {Mode::Adrenaline, ADRENALINE_GAME, ADRENALINE_GAME_STAKE, ADRENALINE_TABLE_FEE},
};

const Terms& termsOf(Mode mode) {
    return *std::ranges::find(TERMS, mode, &Terms::mode);
}

}  // namespace

std::string_view nameOf(Mode mode) {
    return termsOf(mode).name;
}

std::optional<Mode> modeNamed(std::string_view name) {
    const auto* const terms = std::ranges::find(TERMS, name, &Terms::name);
    return terms == std::end(TERMS) ? std::nullopt : std::optional(terms->mode);
}

int priceOf(Mode mode) {
    return termsOf(mode).price;
}

int stakeOf(Mode mode) {
    return isCompetitive(mode) ? priceOf(mode) : 0;
}

int prizeOf(Mode mode) {
    // With a stake of 100 and a fee of 0.05, say, 200 * 0.95 pays 190. Rounding keeps a product
    // that lands just under a whole number from losing a coin. A friendly game has no stake and
    // pays 0.
    return static_cast<int>(std::lround(2 * stakeOf(mode) * (1 - termsOf(mode).tableFee)));
}

std::optional<Duration> TurnLengths::of(Mode mode) const {
    if (!isCompetitive(mode)) {
        return std::nullopt;
    }
    return mode == Mode::Ranked ? ranked : adrenaline;
}

}  // namespace tessaro::server
