/*
 * Checks a packer that places rectangles in a bin by a chosen rule, at once or spread over frames.
 * insertBulk() works on the caller's list: placed entries move to usedRectangles(), and those that
 * fit nowhere stay behind. indexInArray ties a placement to its original entry. The end of a job
 * is announced by an event that the fixture counts, and the manual scheduler supplies the frames
 * for work that exceeds the time limit.
 */
#include "app/textureAtlas/MaxRectsBinPack.h"

#include "support/platform/ManualScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tessaro {
namespace {

using platform::Rectangle;
using enum MaxRectsBinPack::Method;

std::vector<TexturePackingVO> entriesOf(std::initializer_list<std::pair<double, double>> sizes) {
    std::vector<TexturePackingVO> entries;
    for (const auto& [width, height] : sizes) {
        // The size before the insertion is the entry's index, so the entries are numbered from 0.
        entries.push_back({{0, 0, width, height}, entries.size()});
    }
    return entries;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool overlap(const Rectangle& a, const Rectangle& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class MaxRectsBinPackTest : public testing::Test {
protected:
    support::ManualScheduler scheduler;
    MaxRectsBinPack packer{scheduler, 100, 100};
    int completions = 0;
    platform::Subscription counting = packer.subscribe(MaxRectsBinPack::PACKAGING_COMPLETE, [this] { ++completions; });
};

TEST_F(MaxRectsBinPackTest, PadsEachPlacementAndLeavesWhatDoesNotFitInTheList) {
    // With a padding of 1 the long strips would need 101 and fit nowhere, while each square takes
    // 11 x 11. The strips stay in the list in their old order.
    auto entries = entriesOf({{100, 5}, {10, 10}, {10, 10}, {5, 100}});
    packer.insertBulk(entries, METHOD_RECT_BEST_AREA_FIT, 1);

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(scheduler.isIdle());
    const auto& used = packer.usedRectangles();
    ASSERT_EQ(used.size(), 2U);
    EXPECT_EQ(used[0].indexInArray, 1U);
    EXPECT_EQ(used[0].rect, (Rectangle{0, 0, 11, 11}));
    EXPECT_EQ(used[1].rect, (Rectangle{0, 11, 11, 11}));
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].indexInArray, 0U);
    EXPECT_EQ(entries[1].indexInArray, 3U);
}

TEST_F(MaxRectsBinPackTest, EachMethodPicksItsOwnPlace) {
    // Beside a block of 70 x 40 the free areas are 100 x 60 below it and 30 x 100 to its right.
    const struct {
        MaxRectsBinPack::Method method;
        double width, height, x, y;
    } cases[] = {
        {METHOD_RECT_BEST_SHORT_SIDE_FIT, 20, 58, 0, 40}, {METHOD_RECT_BEST_AREA_FIT, 20, 58, 70, 0},
        {METHOD_RECT_BOTTOM_LEFT_RULE, 20, 58, 70, 0},    {METHOD_RECT_CONTACT_POINT_RULE, 20, 58, 0, 40},
        {METHOD_RECT_CONTACT_POINT_RULE, 30, 20, 70, 0},  {METHOD_RECT_BEST_LONG_SIDE_FIT, 28, 20, 0, 40},
        {METHOD_RECT_BEST_SHORT_SIDE_FIT, 28, 20, 70, 0},
    };
    for (const auto& [method, width, height, x, y] : cases) {
        // Empties the bin, so that the block lands in the corner again for each case.
        packer.init(100, 100);
        auto block = entriesOf({{70, 40}});
        auto entry = entriesOf({{width, height}});
        packer.insertBulk(block, method);
        packer.insertBulk(entry, method);
        EXPECT_EQ(packer.usedRectangles().back().rect, (Rectangle{x, y, width, height})) << method;
    }
}

TEST_F(MaxRectsBinPackTest, PlacementsAndFreeAreasNeverOverlap) {
    // Walks the methods by number, so one whose value lies outside these two bounds would not be
    // tried here.
    for (unsigned method = METHOD_RECT_BEST_SHORT_SIDE_FIT; method <= METHOD_RECT_BEST_AREA_FIT; ++method) {
        std::vector<TexturePackingVO> entries;
        for (std::size_t index = 0; index < 50; ++index) {
            // Gives a repeatable mix of widths from 3 to 25 and heights from 3 to 31; entry 1, for
            // example, is 10 x 14.
            entries.push_back({{0, 0, 3.0 + index * 7 % 23, 3.0 + index * 11 % 29}, index});
        }
        packer.init(100, 100);
        packer.insertBulk(entries, static_cast<MaxRectsBinPack::Method>(method));

        // Placed and left over must add up, so no entry is lost or counted twice.
        EXPECT_EQ(packer.usedRectangles().size() + entries.size(), 50U);
        double area = 0;
        for (const auto& [rect, index] : packer.usedRectangles()) {
            area += rect.width * rect.height;
            EXPECT_TRUE(rect.right() <= 100 && rect.bottom() <= 100);
            for (const auto& other : packer.usedRectangles()) {
                // A rectangle overlaps itself, so overlap is expected exactly where the indices
                // agree.
                EXPECT_EQ(overlap(rect, other.rect), index == other.indexInArray);
            }
            // Free areas are compared with placements but not with one another, since maximal free
            // rectangles may overlap.
            for (const auto& free : packer.freeRectangles()) {
                EXPECT_FALSE(overlap(rect, free));
            }
        }
        EXPECT_GT(area, 0.75 * packer.binWidth() * packer.binHeight()) << method;
    }
}

TEST_F(MaxRectsBinPackTest, SpreadsALongJobOverFramesAndRefusesASecondMeanwhile) {
    // With no time allowed, a step ends after one placement: the first happens inside
    // insertBulk(), the other two in the next two frames.
    packer.setTimeLimit({});
    auto entries = entriesOf({{10, 10}, {10, 10}, {10, 10}});
    auto others = entriesOf({{10, 10}});
    packer.insertBulk(entries, METHOD_RECT_BEST_AREA_FIT);
    EXPECT_EQ(packer.usedRectangles().size(), 1U);
    // The refused job must not disturb the running one, which still places its three entries
    // below.
    EXPECT_THROW(packer.insertBulk(others, METHOD_RECT_BEST_AREA_FIT), std::logic_error);
    EXPECT_EQ(completions, 0);

    scheduler.advance(2 * platform::Scheduler::FRAME_INTERVAL);
    EXPECT_EQ(packer.usedRectangles().size(), 3U);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(MaxRectsBinPackTest, RefusesAnUnknownMethodUnlessThereIsNothingToPlace) {
    const auto unknown = static_cast<MaxRectsBinPack::Method>(6);
    auto entries = entriesOf({{10, 10}});
    EXPECT_THROW(packer.insertBulk(entries, unknown), std::invalid_argument);

    entries.clear();
    // An empty list completes before the method is looked at. The count of 1 also shows that the
    // refused call neither announced an end nor left the packer busy.
    packer.insertBulk(entries, unknown);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace tessaro
