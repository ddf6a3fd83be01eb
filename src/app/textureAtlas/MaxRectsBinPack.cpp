/*
 * Packs rectangles into one bin by tracking its free space as a list of rectangles that may
 * overlap. `insertBulk` keeps a pointer to the caller's list, and `insertBulkWorker` works through
 * it in timed slices. For each placement `placeBestRect` scores all remaining entries against all
 * free rectangles, passes the winner to `placeRect` and erases it from the caller's list.
 * `placeRect` then splits and prunes the free list, on which the next scores depend.
 */
#include "app/textureAtlas/MaxRectsBinPack.h"

#include <algorithm>
#include <stdexcept>

namespace tessaro {

using platform::Rectangle;

namespace {

double commonIntervalLength(double start1, double end1, double start2, double end2) {
    // 0 to 10 and 6 to 20 share 4. Intervals that are apart would give a negative length, which
    // must not reduce the contact score.
    return std::max(0.0, std::min(end1, end2) - std::max(start1, start2));
}

bool encloses(const Rectangle& outer, const Rectangle& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// Appends what `used` leaves of `free` to `pieces`. False if it leaves all of it: a shared edge is no overlap.
bool splitFreeNode(const Rectangle& free, const Rectangle& used, std::vector<Rectangle>& pieces) {
    if (used.x >= free.right() || used.right() <= free.x || used.y >= free.bottom() || used.bottom() <= free.y) {
        return false;
    }
    // Each piece keeps the full width or height of `free`, so pieces overlap. A used 30 by 20
    // corner of a 100 by 100 area leaves 100 by 80 below and 70 by 100 to the right.
    if (used.y > free.y) {
        pieces.push_back({free.x, free.y, free.width, used.y - free.y});
    }
    if (used.bottom() < free.bottom()) {
        pieces.push_back({free.x, used.bottom(), free.width, free.bottom() - used.bottom()});
    }
    if (used.x > free.x) {
        pieces.push_back({free.x, free.y, used.x - free.x, free.height});
    }
    if (used.right() < free.right()) {
        pieces.push_back({used.right(), free.y, free.right() - used.right(), free.height});
    }
    return true;
}

}  // namespace

MaxRectsBinPack::MaxRectsBinPack(platform::Scheduler& scheduler, double width, double height) : _scheduler(scheduler) {
    init(width, height);
}

void MaxRectsBinPack::init(double width, double height) {
    _binWidth = width;
    _binHeight = height;
    _usedRectangles.clear();
    _freeRectangles = {{0, 0, width, height}};
}

void MaxRectsBinPack::insertBulk(std::vector<TexturePackingVO>& rects, Method method, int padding) {
    // The pointer doubles as the mark of a running insert. Both checks come before any state
    // changes.
    if (_tmpRects != nullptr) {
        throw std::logic_error("Bulk insert in progress.");
    }
    // An empty list passes with any method, since no score is computed, and completes at once.
    if (!rects.empty() && (method < METHOD_RECT_BEST_SHORT_SIDE_FIT || method > METHOD_RECT_BEST_AREA_FIT)) {
        throw std::invalid_argument("Invalid method.");
    }
    _padding = padding;
    _tmpRects = &rects;
    _tmpMethod = method;
    // The tick is set up before the first slice, because that slice may finish the work and cancel
    // it. In the other order a tick would remain and run on a null list.
    _frameTick = _scheduler.everyFrame(this, [this] { insertBulkWorker(); });
    insertBulkWorker();
}

void MaxRectsBinPack::insertBulkWorker() {
    const auto start = _scheduler.now();
    // The clock is read only after a placement, so each slice places at least one rectangle or
    // ends the insert, even with a time limit of 0.
    while (placeBestRect() && !_tmpRects->empty()) {
        if (_scheduler.now() - start >= _timeLimit) {
            return;
        }
    }
    // The list and the tick are released before the event, so a listener may start the next insert
    // from its handler. Released afterwards, the new insert would throw.
    _tmpRects = nullptr;
    _frameTick.cancel();
    dispatchEvent(platform::Event(PACKAGING_COMPLETE));
}

bool MaxRectsBinPack::placeBestRect() {
    std::optional<Position> best;
    auto winner = _tmpRects->end();
    for (auto entry = _tmpRects->begin(); entry != _tmpRects->end(); ++entry) {
        // Padding is added once to each dimension, on the right and at the bottom: 10 by 20 with
        // padding 1 takes up 11 by 21.
        const auto position = scoreRect(entry->rect.width + _padding, entry->rect.height + _padding);
        // On equal scores the earlier entry wins, so the order of the caller's list matters.
        if (position && (!best || position->score < best->score)) {
            best = position;
            winner = entry;
        }
    }
    if (!best) {
        return false;
    }
    // The index is read before the erase, which invalidates `winner`.
    placeRect(best->rect, winner->indexInArray);
    _tmpRects->erase(winner);
    return true;
}

std::optional<MaxRectsBinPack::Position> MaxRectsBinPack::scoreRect(double width, double height) const {
    // An entry without a positive size is treated like one that fits nowhere, and stays in the
    // caller's list.
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    // Best long side fit picks its place by the long side, yet ranks against other rectangles by the short one.
    const auto isBetter = [this](const Score& a, const Score& b) {
        // With scores {5, 40} and {10, 20}, long side fit takes the second place, since 20 is less
        // than 40; short side fit takes the first.
        return _tmpMethod == METHOD_RECT_BEST_LONG_SIDE_FIT ? Score{a.score2, a.score1} < Score{b.score2, b.score1}
                                                            : a < b;
    };
    std::optional<Position> best;
    for (const Rectangle& free : _freeRectangles) {
        if (free.width < width || free.height < height) {
            continue;
        }
        const Score score = scorePosition(free, width, height);
        if (!best || isBetter(score, best->score)) {
            best = Position{{free.x, free.y, width, height}, score};
        }
    }
    return best;
}

MaxRectsBinPack::Score MaxRectsBinPack::scorePosition(const Rectangle& free, double width, double height) const {
    // A 30 by 40 rectangle in a free 100 by 50 leaves 70 and 10, so the short side is 10 and the
    // long side 70. Best area fit scores it 5000 - 1200 = 3800, then 10.
    const double shortSide = std::min(free.width - width, free.height - height);
    const double longSide = std::max(free.width - width, free.height - height);
    switch (_tmpMethod) {
    case METHOD_RECT_BEST_SHORT_SIDE_FIT:
    case METHOD_RECT_BEST_LONG_SIDE_FIT:
        return {shortSide, longSide};
    case METHOD_RECT_BOTTOM_LEFT_RULE:
        return {free.y + height, free.x};
    case METHOD_RECT_CONTACT_POINT_RULE:
        // Negated because lower scores win while more contact is better.
        return {-contactPointScoreNode({free.x, free.y, width, height})};
    case METHOD_RECT_BEST_AREA_FIT:
        break;
    }
    return {free.width * free.height - width * height, shortSide};
}

double MaxRectsBinPack::contactPointScoreNode(const Rectangle& node) const {
    double contact = 0;
    // Edges are compared exactly, which suits whole-number sizes, as their sums carry no rounding.
    // In the corner at 0, 0 of a larger, empty bin, a 30 by 20 node scores 20 + 30 = 50.
    if (node.x == 0 || node.right() == _binWidth) {
        contact += node.height;
    }
    if (node.y == 0 || node.bottom() == _binHeight) {
        contact += node.width;
    }
    for (const auto& [used, index] : _usedRectangles) {
        if (used.x == node.right() || used.right() == node.x) {
            contact += commonIntervalLength(used.y, used.bottom(), node.y, node.bottom());
        }
        if (used.y == node.bottom() || used.bottom() == node.y) {
            contact += commonIntervalLength(used.x, used.right(), node.x, node.right());
        }
    }
    return contact;
}

void MaxRectsBinPack::placeRect(const Rectangle& rect, std::size_t index) {
    std::vector<Rectangle> pieces;
    // The pieces go to a separate list because the free list must not grow while `erase_if` walks
    // it. Untouched free rectangles keep their order, ahead of the new pieces.
    std::erase_if(_freeRectangles, [&](const Rectangle& free) { return splitFreeNode(free, rect, pieces); });
    _freeRectangles.insert(_freeRectangles.end(), pieces.begin(), pieces.end());
    pruneFreeList();
    _usedRectangles.push_back({rect, index});
}

void MaxRectsBinPack::pruneFreeList() {
    // Of two equal rectangles the later one stays: the order of the list decides ties.
    for (auto first = _freeRectangles.begin(); first != _freeRectangles.end();) {
        auto second = first + 1;
        // The inner loop drops later rectangles that lie inside `first`, and stops early at one
        // that encloses it. Reaching the end thus means that `first` stays.
        while (second != _freeRectangles.end() && !encloses(*second, *first)) {
            second = encloses(*first, *second) ? _freeRectangles.erase(second) : second + 1;
        }
        first = second == _freeRectangles.end() ? first + 1 : _freeRectangles.erase(first);
    }
}

}  // namespace tessaro
