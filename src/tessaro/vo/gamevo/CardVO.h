#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// One playing card, wherever it is: in the deck, in a rack, in a move or on the board. A joker keeps its flag when it
/// is given a suit and pips, and then counts as that card.
struct CardVO {
    static constexpr int NO_PIPS = 0;
    static constexpr int ACE = 1;
    static constexpr int JACK = 11;
    static constexpr int QUEEN = 12;
    static constexpr int KING = 13;
    static constexpr int JOKER = 99;

    static constexpr int CLUBS = 0;
    static constexpr int DIAMONDS = 1;
    static constexpr int HEARTS = 2;
    static constexpr int SPADE = 3;
    static constexpr int NO_SUIT = 4;
    static constexpr std::array<int, 4> SUITES{CLUBS, DIAMONDS, HEARTS, SPADE};

    /// The `pips` of a card that has no value.
    static constexpr int NO_VALUE = -1;

    /// The `x` and `y` of a card that is not on the board.
    static constexpr int OFF_BOARD = -1;

    /// How long one card takes to fly onto the board.
    static constexpr std::chrono::milliseconds ANIMATION_TIME{500};

    CardVO() = default;

    /// An unknown suit becomes `NO_SUIT` and unknown pips `NO_VALUE`. The pips `JOKER` make a joker.
    explicit CardVO(int suit, int pips = NO_PIPS);

    /// Reads the form of `toString`. A text without five fields gives a blank card.
    [[nodiscard]] static CardVO createCardFromString(std::string_view text);

    /// Negative when `a` goes first: along their row, else down their column, else by suit and pips with aces high.
    [[nodiscard]] static int compareTo(const CardVO& a, const CardVO& b);

    /// "0", then the fall in pips from each card to the next: 5, 4, 3 gives "011".
    [[nodiscard]] static std::string evaluatePips(std::span<const CardVO> cards);

    /// "0", then the rise in suit from each card to the next.
    [[nodiscard]] static std::string evaluateSuits(std::span<const CardVO> cards);

    /// Suit, pips, joker flag, column and row: "H,Q,0,5,8".
    [[nodiscard]] std::string toString() const;

    /// The same at the end of `text`, for writers of many cards.
    void appendTextTo(std::string& text) const;

    /// The face names, from `CardPips` and `CardSuits`. Both are empty for a joker that has not been named.
    [[nodiscard]] std::string_view pips_toString() const;
    [[nodiscard]] std::string_view suit_toString() const;

    /// Whether suit and pips are those of a card of the pack, as a named joker's are.
    [[nodiscard]] bool hasFace() const { return suit >= CLUBS && suit <= SPADE && pips >= ACE && pips <= KING; }
    [[nodiscard]] bool hasFaceOf(const CardVO& other) const { return suit == other.suit && pips == other.pips; }
    [[nodiscard]] bool isAt(int column, int row) const { return x == column && y == row; }

    /// This card, lying on the given cell.
    [[nodiscard]] CardVO at(int column, int row) const;

    friend bool operator==(const CardVO&, const CardVO&) = default;

    int suit = NO_SUIT;
    int pips = NO_VALUE;
    int x = OFF_BOARD;
    int y = OFF_BOARD;
    bool wasPlayed = false;
    bool isJoker = false;

    /// A tag by which the game screen matches a laid card to its view. The rules ignore it.
    std::string name;
};

using CardList = std::vector<CardVO>;

/// The cards of a list that may be absent, for readers to whom absent and empty are the same.
[[nodiscard]] const CardList& orEmpty(const std::optional<CardList>& cards);
const CardList& orEmpty(std::optional<CardList>&&) = delete;

}  // namespace tessaro
