/*
 * Judges the cards laid in a turn and scores the lines they make. The cards pass a shape check,
 * are sorted, have their cells checked, and are then extended into lines whose length and gaps are
 * checked. The first refusal ends that path and leaves no lines to score. Each stage relies on the
 * ones before it: building lines needs sorted cards in one row or column, and checking lines needs
 * at least one, which the connection check ensures.
 */
#include "tessaro/TessaroRules.h"

#include <algorithm>
#include <utility>

namespace tessaro::TessaroRules {

namespace {

struct Refusal {
    std::string_view message;
    std::string extraInformation{};
};

/// The step from one cell of a line to the next.
struct Direction {
    int x;
    int y;
    std::string_view rackType;
};

constexpr Direction ACROSS{1, 0, RackVO::HORIZONTAL_PLAY};
constexpr Direction DOWN{0, 1, RackVO::VERTICAL_PLAY};

std::string cellOf(const CardVO& card, std::string_view separator) {
    return std::to_string(card.x).append(separator).append(std::to_string(card.y));
}

// The member pointer picks the test: equal x means a column, equal y a row. A single card is both.
bool share(const CardList& cards, int CardVO::* coordinate) {
    return std::ranges::all_of(cards,
                               [&](const CardVO& card) { return card.*coordinate == cards.front().*coordinate; });
}

std::optional<Refusal> checkShape(const CardList& laid) {
    if (laid.empty()) {
        return Refusal{MoveVO::ERROR_NO_CARDS};
    }
    if (laid.size() > MAXIMUM_LINE_LENGTH) {
        return Refusal{MoveVO::ERROR_TOO_MANY_CARDS_PLAYED};
    }
    if (!share(laid, &CardVO::x) && !share(laid, &CardVO::y)) {
        return Refusal{MoveVO::ERROR_MUST_PLAY_CARDS_ON_A_LINE};
    }
    return std::nullopt;
}

/// The board together with the cards laid on it this turn, which lie in one row or column and are in board order.
class Placement {
public:
    Placement(const BoardGrid& board, const CardList& laid) : _board(board), _laid(laid) {}

    [[nodiscard]] std::optional<Refusal> checkCells() const {
        // Overlaps are gathered over all the cards, as in "5,8|6,8|", while a cell that is off the
        // grid or not normal refuses at once and takes precedence.
        std::string overlaps;
        const CardVO* previous = nullptr;
        for (const auto& card : _laid) {
            // Has to come before the slate is looked up, since the indexing below does not check
            // its range.
            if (!isOnGrid(card.x, card.y)) {
                return Refusal{MoveVO::ERROR_CARDS_NOT_ALLOWED_HERE};
            }
            const SlateVO& slate = _board[card.y][card.x];
            if (slate.state != SlateVO::NORMAL) {
                return Refusal{MoveVO::ERROR_CARDS_NOT_ALLOWED_HERE, cellOf(card, ",")};
            }
            // Sorting has put laid cards with the same cell next to each other, so a look at the
            // previous card finds them.
            if (slate.cardInSpace || (previous != nullptr && previous->isAt(card.x, card.y))) {
                overlaps += cellOf(card, ",") + '|';
            }
            previous = &card;
        }
        if (!overlaps.empty()) {
            return Refusal{MoveVO::ERROR_OVERLAP_AT_LOCATION, std::move(overlaps)};
        }
        // One card beside a board card is enough here. Gaps between the laid cards show only once
        // the lines are built.
        if (!isConnected()) {
            return Refusal{MoveVO::ERROR_CARDS_MUST_BE_CONNECTED_TO_EXISTING};
        }
        return std::nullopt;
    }

    /// The main line, which a single card does not have, and then the lines that cross it.
    [[nodiscard]] std::vector<RackVO> lines() const {
        const bool isRow = share(_laid, &CardVO::y);
        const bool isColumn = share(_laid, &CardVO::x);
        std::vector<RackVO> lines;
        lines.reserve(_laid.size() + 1);
        // Both flags are true for a single card, which then has no main line but may have a
        // crossing line in each direction. Several cards on one cell would look the same, but they
        // were refused as overlaps.
        if (isRow != isColumn) {
            lines.push_back(lineThrough(_laid.front(), isRow ? ACROSS : DOWN));
        }
        for (const auto& card : _laid) {
            // Without a board neighbour the card would form a line of one, which is no hand and
            // would make the whole move illegal.
            if (isColumn && touchesBoardCard(card, ACROSS)) {
                lines.push_back(lineThrough(card, ACROSS));
            }
            if (isRow && touchesBoardCard(card, DOWN)) {
                lines.push_back(lineThrough(card, DOWN));
            }
        }
        return lines;
    }

    // Expects a non-empty list, as it reads the front. Length is checked first, so a line that is
    // too long is reported even if the play also has a gap.
    [[nodiscard]] std::optional<Refusal> checkLines(const std::vector<RackVO>& lines) const {
        for (const auto& line : lines) {
            if (line.rackContents.size() > MAXIMUM_LINE_LENGTH) {
                Refusal refusal{MoveVO::ERROR_TOO_MANY_CARDS};
                for (const auto& card : line.rackContents) {
                    refusal.extraInformation += cellOf(card, ", ") + '|';
                }
                return refusal;
            }
        }
        // The first line runs from the first laid card to the first gap, so it holds them all if it holds the last.
        const auto isLastLaid = [this](const CardVO& card) { return card.isAt(_laid.back().x, _laid.back().y); };
        // Cards laid at x 3, 4 and 6 with nothing at 5 give a line that stops at 4, so the last
        // card is missing. A board card at 5 would close the gap.
        if (std::ranges::none_of(lines.front().rackContents, isLastLaid)) {
            return Refusal{MoveVO::ERROR_CARDS_MUST_BE_LINKED};
        }
        return std::nullopt;
    }

private:
    [[nodiscard]] const CardVO* boardCardAt(int x, int y) const {
        if (!isOnGrid(x, y)) {
            return nullptr;
        }
        const auto& card = _board[y][x].cardInSpace;
        // Points into the board itself, so it holds only as long as the board is unchanged.
        return card ? &*card : nullptr;
    }

    [[nodiscard]] const CardVO* cardAt(int x, int y) const {
        if (const CardVO* card = boardCardAt(x, y)) {
            return card;
        }
        const auto laid = std::ranges::find_if(_laid, [=](const CardVO& card) { return card.isAt(x, y); });
        return laid != _laid.end() ? &*laid : nullptr;
    }

    // Looks at the board alone. If laid cards counted too, a play of two neighbours would seem
    // connected while touching nothing.
    [[nodiscard]] bool touchesBoardCard(const CardVO& card, const Direction& step) const {
        return boardCardAt(card.x - step.x, card.y - step.y) != nullptr ||
               boardCardAt(card.x + step.x, card.y + step.y) != nullptr;
    }

    [[nodiscard]] bool isConnected() const {
        return std::ranges::any_of(_laid, [this](const CardVO& card) {
            return touchesBoardCard(card, ACROSS) || touchesBoardCard(card, DOWN);
        });
    }

    [[nodiscard]] RackVO lineThrough(const CardVO& laid, const Direction& step) const {
        int x = laid.x;
        int y = laid.y;
        // Walks back to the first card of the unbroken run, then the loop below goes forward to
        // its end. Both stop at a gap or at the edge, where the lookup gives null.
        while (cardAt(x - step.x, y - step.y) != nullptr) {
            x -= step.x;
            y -= step.y;
        }
        CardList cards;
        cards.reserve(MAXIMUM_LINE_LENGTH);
        for (; const CardVO* card = cardAt(x, y); x += step.x, y += step.y) {
            // A card that was written straight into a slate need not know its cell.
            CardVO& copy = cards.emplace_back(*card);
            copy.x = x;
            copy.y = y;
        }
        return {.RackType = std::string(step.rackType), .rackContents = std::move(cards)};
    }

    // Both are references, so the board and the cards must outlive the placement. The cards must
    // not be reordered meanwhile, because front and back are read as the ends of the play.
    const BoardGrid& _board;
    const CardList& _laid;
};

/// Fills `lines`, unless the cards cannot lie where they are.
std::optional<Refusal> findLines(const BoardGrid& board, CardList& laid, std::vector<RackVO>& lines) {
    if (auto refusal = checkShape(laid)) {
        return refusal;
    }
    // Reorders the caller's own list. The shape check runs first, so cards refused there keep the
    // order they came in.
    std::ranges::sort(laid, [](const CardVO& a, const CardVO& b) { return CardVO::compareTo(a, b) < 0; });
    const Placement placement(board, laid);
    if (auto refusal = placement.checkCells()) {
        return refusal;
    }
    auto found = placement.lines();
    if (auto refusal = placement.checkLines(found)) {
        return refusal;
    }
    // Filled only after every check has passed, so a refused move has no lines to score.
    lines = std::move(found);
    return std::nullopt;
}

void scoreLine(const BoardGrid& board, RackVO& line) {
    const PokerHand hand = evaluateHand(line.rackContents);
    const bool isHand = hand.code != HAND_INVALID;
    line.RackHandFormed = hand.code;
    line.RackMultiplier = isHand ? evaluateMultiplier(board, line.rackContents) : 0;
    // The hand test matters even at 0 points, since a new joker's penalty would otherwise still be
    // taken off. An invalid line leaves the total as it is.
    line.RackScore = isHand ? evaluateScore(board, line.rackContents, hand.value) : 0;
}

void refuse(MoveVO& move, Refusal refusal) {
    move.MoveWasLegal = false;
    move.message = refusal.message;
    move.extraInformation = std::move(refusal.extraInformation);
}

void reportOnly(MoveVO& move, RackVO invalidLine) {
    for (const auto& card : invalidLine.rackContents) {
        move.extraInformation += (move.extraInformation.empty() ? "" : "|") + card.toString();
    }
    // The line is taken by value because this assignment destroys the list that the caller's line
    // belongs to.
    move.racksCreated = {std::move(invalidLine)};
    move.score = 0;
}

}  // namespace

MoveVO CheckMoveIsLegal(const BoardGrid& board, CardList& cards, bool strict) {
    MoveVO move{.MoveWasLegal = true, .moveType = std::string(MoveVO::PLAY)};
    // The move starts out legal and is only ever turned illegal, so a valid line that follows an
    // invalid one cannot restore it.
    if (auto refusal = findLines(board, cards, move.racksCreated)) {
        refuse(move, std::move(*refusal));
    }
    // Copied after the checks, so a move that got past the shape check lists its cards in board
    // order, even if it is refused later.
    move.cardsUsed = cards;

    for (auto& line : move.racksCreated) {
        scoreLine(board, line);
        move.score += line.RackScore;
        if (line.RackHandFormed == HAND_INVALID) {
            refuse(move, {MoveVO::ERROR_NO_VALID_HAND});
            if (strict) {
                reportOnly(move, std::move(line));
                // The list being looped over has just been replaced, so the loop must not go on. A
                // check that is not strict continues instead, and the refused move keeps the
                // points of its valid lines.
                break;
            }
        }
    }
    return move;
}

}  // namespace tessaro::TessaroRules
