/*
 * Opens the credits page at two screen sizes and compares its text, panel and scroll range once
 * the layout has settled. The three must agree, so that the last line can be reached and scrolling
 * goes no further than the panel.
 */
#include "app/views/menus/TessaroCreditsPage.h"

#include "platform/controls/ScrollContainer.h"
#include "support/app/ViewFixture.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

struct CreditsPageTest : testing::TestWithParam<platform::PixelSize>, support::ViewFixture {
    CreditsPageTest() : ViewFixture(GetParam()) {}
};

TEST_P(CreditsPageTest, ThePanelFitsTheTextAndScrollingEndsAtItsBottom) {
    show<TessaroCreditsPage>(scale(), stageWidth(), stageHeight(), uiFactory());
    settle();
    const auto scroller = find<platform::ScrollContainer>();
    const auto text = findAll<platform::TextField>(*scroller).back();
    const auto panel = findAll<platform::DisplayObject>(scroller->content()).front();

    EXPECT_EQ(panel->height(), text->height() + 20);
    EXPECT_GE(text->height(), text->textBounds().height + text->fontSize());
    // The max covers a panel shorter than the window, whose range is 0. One pixel of slack is
    // allowed.
    EXPECT_LE(scroller->maxVerticalScrollPosition(), std::max(0.0, panel->bounds().bottom() - scroller->height()) + 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, CreditsPageTest,
                         testing::Values(platform::PixelSize{480, 800}, platform::PixelSize{1280, 1920}));

}  // namespace
}  // namespace tessaro
