#pragma once

#include "tessaro/vo/gamevo/CardVO.h"

#include <string>

namespace tessaro {

/// One scored hand, as it is shown after a turn.
struct HandVO {
    friend bool operator==(const HandVO&, const HandVO&) = default;

    /// One of the hand codes of `TessaroRules`.
    std::string type{};
    int score = 0;
    int multiplier = 0;
    CardList cards{};
};

}  // namespace tessaro
