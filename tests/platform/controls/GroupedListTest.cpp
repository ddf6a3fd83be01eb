/*
 * Checks a grouped list that holds only the rows in view, using 500 rows in a window 300 high.
 * Texts show which rows exist, a counter records the change events, and pixel colours tell a
 * selected row from an unselected one.
 */
#include "platform/controls/GroupedList.h"

#include "support/platform/StageFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::ElementsAre;

class GroupedListTest : public testing::Test, public support::StageFixture {
protected:
    GroupedListTest() {
        const Texture blue(Bitmap(4, 4, 0x0000FF));
        stage.setTheme({.listWidth = 640,
                        .listHeaderSkin = blue,
                        .listItemUpSkin = blue,
                        .listItemSelectedSkin = Texture(Bitmap(4, 4, 0xFF0000))});
        list = show<GroupedList>();
        list->setHeight(300);
        list->addEventListener(GroupedList::CHANGE, &stage, [this] { ++changes; });

        GroupedList::Group many{"Many"};
        for (int number = 0; number < 500; ++number) {
            many.items.push_back({"Row " + std::to_string(number)});
        }
        // The groups cover a two-line item, a group without items and a group far taller than the
        // window.
        list->setGroups({{"One", {{"Ann\nPlay"}}}, {"None"}, many});
    }

    std::shared_ptr<GroupedList> list;
    int changes = 0;
};

TEST_F(GroupedListTest, HoldsOnlyTheRowsInView) {
    // The line break splits one item into two texts, and the empty group still shows its header.
    EXPECT_THAT(visibleTexts(), ElementsAre("One", "Ann", "Play", "None", "Many", "Row 0", "Row 1"));

    list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
    EXPECT_THAT(visibleTexts(), ElementsAre("Row 496", "Row 497", "Row 498", "Row 499"));

    list->setGroups({{"New"}});
    EXPECT_THAT(visibleTexts(), ElementsAre("New"));
}

TEST_F(GroupedListTest, AnnouncesEachChangeOfSelectionOnce) {
    // A header is no item, so tapping it selects nothing.
    tap("None");
    EXPECT_EQ(changes, 0);

    tap("Row 0");
    tap("Row 0");
    EXPECT_EQ(changes, 1);
    // Group 2 is "Many", counting from 0, and item 0 is its first row.
    EXPECT_EQ(list->selectedLocation(), (GroupedList::Location{2, 0}));
    EXPECT_EQ(screenshot().pixel(600, 250), 0xFFFF0000U);

    list->clearSelection();
    // Nothing is selected any more, so the second call adds no event and the count goes from 1 to
    // 2.
    list->clearSelection();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(screenshot().pixel(600, 250), 0xFF0000FFU);
}

TEST_F(GroupedListTest, ADragSelectsNothingAndGoesOnAfterItsRowHasGone) {
    press({300, 250});
    moveTo({300, -200});
    moveTo({300, -750});
    // The finger has moved from 250 to -750, which is 1000 upwards, and the pressed row is far out
    // of view.
    EXPECT_EQ(list->verticalScrollPosition(), 1000);
    moveTo({300, 250});
    release();
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace platform
