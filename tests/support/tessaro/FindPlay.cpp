/*
 * Finds a play by trial: from every empty cell beside a card, `Search` lays the rack's cards of
 * one pips value in each direction and lets `TessaroRules` judge the result. The grid is walked in
 * a fixed order and a later play must be strictly better, so equal input gives an equal answer.
 */
#include "support/tessaro/FindPlay.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace support {

using namespace tessaro;

namespace {

constexpr std::pair<int, int> STEPS[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

/// The rack's cards of these pips, and then its jokers named as one.
CardList groupOf(const CardList& rack, int pips) {
    // Plain cards come before jokers, so shorter rows use up jokers last. Each joker is named as a
    // spade of these pips.
    CardList group;
    std::ranges::copy_if(rack, std::back_inserter(group),
                         [pips](const CardVO& card) { return !card.isJoker && card.pips == pips; });
    CardVO joker(CardVO::SPADE, pips);
    joker.isJoker = true;
    group.insert(group.end(), std::ranges::count(rack, true, &CardVO::isJoker), joker);
    return group;
}

class Search {
public:
    // Keeps a reference to the board, which must outlive the search.
    Search(const BoardGrid& board, const CardList& rack) : _board(board) {
        for (int pips = CardVO::ACE; pips <= CardVO::KING; ++pips) {
            _groups[pips] = groupOf(rack, pips);
        }
    }

    void tryFrom(int x, int y) {
        const auto neighbours = pipsAround(x, y);
        if (_board[y][x].cardInSpace || neighbours.empty()) {
            return;
        }
        for (const auto& [pips, group] : _groups) {
            // A single card is tried just where a neighbour has the same pips. Longer rows are
            // tried beside any card, and the move check decides.
            if (!group.empty() && neighbours.contains(pips)) {
                consider({group.front().at(x, y)});
            }
            for (const auto& step : STEPS) {
                tryRow(group, x, y, step);
            }
        }
    }

    [[nodiscard]] const std::optional<MoveVO>& best() const { return _best; }

private:
    [[nodiscard]] std::set<int> pipsAround(int x, int y) const {
        std::set<int> pips;
        for (const auto& [dx, dy] : STEPS) {
            if (TessaroRules::isOnGrid(x + dx, y + dy) && _board[y + dy][x + dx].cardInSpace) {
                pips.insert(_board[y + dy][x + dx].cardInSpace->pips);
            }
        }
        return pips;
    }

    // Tries each length from two cards up. The group 7H 7C * from (5, 8) with step (1, 0) gives
    // 7H@5,8 7C@6,8, and then the same with the joker on (7, 8). Occupied cells and the grid's
    // edge are left to the move check.
    void tryRow(const CardList& group, int x, int y, std::pair<int, int> step) {
        CardList laid;
        for (const auto& card : group) {
            laid.push_back(card.at(x, y));
            x += step.first;
            y += step.second;
            if (laid.size() > 1) {
                consider(laid);
            }
        }
    }

    void consider(CardList laid) {
        // Compares the number of cards first and the score second, so three cards beat two that
        // score more. On a tie the earlier play stays.
        const auto merit = [](const MoveVO& move) { return std::pair(orEmpty(move.cardsUsed).size(), move.score); };
        auto move = TessaroRules::CheckMoveIsLegal(_board, laid, false);
        if (move.MoveWasLegal && (!_best || merit(move) > merit(*_best))) {
            _best = std::move(move);
        }
    }

    const BoardGrid& _board;
    std::map<int, CardList> _groups;
    std::optional<MoveVO> _best;
};

}  // namespace

std::optional<MoveVO> findPlay(const BoardGrid& board, const CardList& rack) {
    Search search(board, rack);
    for (int y = 0; y < TessaroRules::BOARD_SLATES_IN_Y; ++y) {
        for (int x = 0; x < TessaroRules::BOARD_SLATES_IN_X; ++x) {
            search.tryFrom(x, y);
        }
    }
    return search.best();
}

std::optional<MoveVO> findPlay(const CardList& cardsOnBoard, const CardList& rack) {
    // The temporary board lasts until the call has returned, and the answer is a copy that does
    // not refer to it.
    return findPlay(TessaroRules::boardWith(cardsOnBoard), rack);
}

}  // namespace support
