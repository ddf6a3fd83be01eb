#pragma once

#include "app/textureAtlas/TexturePackingVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Scheduler.h"

#include <compare>
#include <limits>
#include <optional>
#include <vector>

namespace tessaro {

/// Packs rectangles, unrotated, into one bin. It keeps the bin's maximal free rectangles, and at each step places the
/// one remaining rectangle that scores best anywhere.
class MaxRectsBinPack final : public platform::EventDispatcher {
public:
    enum Method : unsigned {
        METHOD_RECT_BEST_SHORT_SIDE_FIT = 1,
        METHOD_RECT_BOTTOM_LEFT_RULE = 2,
        METHOD_RECT_CONTACT_POINT_RULE = 3,
        METHOD_RECT_BEST_LONG_SIDE_FIT = 4,
        METHOD_RECT_BEST_AREA_FIT = 5,
    };

    static constexpr platform::EventType<platform::Event> PACKAGING_COMPLETE{"packagingComplete"};

    MaxRectsBinPack(platform::Scheduler& scheduler, double width, double height);

    /// Empties the bin and gives it a size.
    void init(double width, double height);

    /// Places `rects` in slices of `timeLimit`: the first at once, then one a frame. `PACKAGING_COMPLETE` follows,
    /// possibly before this returns. The list must live until then, and is left with the entries that found no room.
    /// Throws `std::logic_error` while another insert runs, and `std::invalid_argument` for an unknown method.
    void insertBulk(std::vector<TexturePackingVO>& rects, Method method, int padding = 0);

    [[nodiscard]] double binWidth() const { return _binWidth; }
    [[nodiscard]] double binHeight() const { return _binHeight; }
    [[nodiscard]] int padding() const { return _padding; }

    [[nodiscard]] platform::Milliseconds timeLimit() const { return _timeLimit; }
    void setTimeLimit(platform::Milliseconds limit) { _timeLimit = limit; }

    /// The placements, padding included, in the order in which they were made.
    [[nodiscard]] const std::vector<TexturePackingVO>& usedRectangles() const { return _usedRectangles; }
    [[nodiscard]] const std::vector<platform::Rectangle>& freeRectangles() const { return _freeRectangles; }

private:
    /// Lower is better, and the first figure counts first.
    struct Score {
        double score1 = std::numeric_limits<double>::max();
        double score2 = std::numeric_limits<double>::max();

        friend auto operator<=>(const Score&, const Score&) = default;
    };

    struct Position {
        platform::Rectangle rect;
        Score score;
    };

    void insertBulkWorker();
    /// False once nothing is left that fits.
    bool placeBestRect();
    [[nodiscard]] std::optional<Position> scoreRect(double width, double height) const;
    [[nodiscard]] Score scorePosition(const platform::Rectangle& free, double width, double height) const;
    [[nodiscard]] double contactPointScoreNode(const platform::Rectangle& node) const;
    void placeRect(const platform::Rectangle& rect, std::size_t index);
    void pruneFreeList();

    platform::Scheduler& _scheduler;
    double _binWidth = 0;
    double _binHeight = 0;
    int _padding = 0;
    platform::Milliseconds _timeLimit{25};
    std::vector<TexturePackingVO> _usedRectangles;
    std::vector<platform::Rectangle> _freeRectangles;

    /// The running insert's list. It stays the caller's, who finds in it what found no room, so the packer does not
    /// own it; the atlas builder keeps it beside the packer, and the two go together.
    std::vector<TexturePackingVO>* _tmpRects = nullptr;
    Method _tmpMethod = METHOD_RECT_BEST_AREA_FIT;
    platform::Timer _frameTick;
};

}  // namespace tessaro
