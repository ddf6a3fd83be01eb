#pragma once

#include "tessaro/vo/HandVO.h"
#include "tessaro/vo/gamevo/CardVO.h"
#include "tessaro/vo/gamevo/RackVO.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// One move, with the verdict of the move check.
struct MoveVO {
    static constexpr std::string_view PLAY = "play";
    static constexpr std::string_view PASS = "pass";
    /// A turn that ran out. Only the server makes it.
    static constexpr std::string_view SKIP = "skip";
    static constexpr std::string_view RESIGN = "resign";
    /// A plain card from the rack takes the place of the joker that stood for it.
    static constexpr std::string_view SWAP_JOKER = "swapJoker";
    /// A joker from the rack takes the place of a plain card.
    static constexpr std::string_view SWAP_JOKER_FOR_CARD_ON_BOARD = "swapJokerForTileOnBoard";
    static constexpr std::string_view SWAP_CARDS = "swapCards";

    static constexpr std::string_view ERROR_NO_CARDS = "You need to play at least one card";
    static constexpr std::string_view ERROR_TOO_MANY_CARDS_PLAYED = "You can only play a maximum of five cards";
    static constexpr std::string_view ERROR_TOO_MANY_CARDS =
        "Each Line of cards can only be a maximum of five cards in length";
    static constexpr std::string_view ERROR_MUST_PLAY_CARDS_ON_A_LINE =
        "You must play the cards either on a horizontal or vertical line";
    static constexpr std::string_view ERROR_OVERLAP_AT_LOCATION = "Your cards are laid over other cards here";
    static constexpr std::string_view ERROR_CARDS_NOT_ALLOWED_HERE = "You can not lay your cards down here";
    static constexpr std::string_view ERROR_CARDS_MUST_BE_CONNECTED_TO_EXISTING =
        "You must lay your cards so that they are adjacent to already laid cards";
    static constexpr std::string_view ERROR_CARDS_MUST_BE_LINKED =
        "You must lay your cards so that they are connected together";
    static constexpr std::string_view ERROR_NO_VALID_HAND = "Invalid Hand";
    static constexpr std::string_view MOVE_VALID = "Move is Valid";

    friend bool operator==(const MoveVO&, const MoveVO&) = default;

    bool MoveWasLegal = false;
    std::string message{MOVE_VALID};

    /// The cells or cards that a failed check is about. For diagnosis only.
    std::string extraInformation{};

    /// Empty when the check stopped before it came to the hands.
    std::vector<RackVO> racksCreated{};

    /// Empty for a move that has not been made.
    std::string moveType{};
    int jokersUsed = 0;
    int score = 0;
    std::string playerID{};
    std::string userName{};

    /// The cards laid, swapped or exchanged. The wire tells no list from an empty one; others read it with `orEmpty`.
    std::optional<CardList> cardsUsed{};
    std::vector<HandVO> handsPlayed{};
};

}  // namespace tessaro
