#pragma once

#include "tessaro/vo/gamevo/CardVO.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// One line of cards that a move forms or extends, with its hand and score.
struct RackVO {
    static constexpr std::string_view PLAYER_RACK = "Player Rack";
    static constexpr std::string_view STARTING_RACK = "Starting Rack";
    static constexpr std::string_view HORIZONTAL_PLAY = "Horizontal";
    static constexpr std::string_view VERTICAL_PLAY = "Vertical";
    static constexpr int CARDS_ON_RACK = 7;

    /// Reads lines separated by "#", each "cards&score&hand&multiplier" with its cards separated by "~".
    [[nodiscard]] static std::vector<RackVO> createRackFromString(std::string_view text);

    friend bool operator==(const RackVO&, const RackVO&) = default;

    /// Set by `createRackFromString` only.
    int CardsPlayed = 0;
    std::string RackType{PLAYER_RACK};
    std::string RackHandFormed{};
    int RackScore = 0;

    /// 0 for a line that is no hand.
    int RackMultiplier = 1;

    /// Left to right or top to bottom, old and new cards together. Blank cards until the record is made a line.
    CardList rackContents = CardList(CARDS_ON_RACK);
};

}  // namespace tessaro
