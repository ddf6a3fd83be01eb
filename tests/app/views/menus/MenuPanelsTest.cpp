/*
 * Shows the about panel and the buttons guide on a bare stage, without the rest of the app, and
 * checks their links, type sizes, spacing and scrolling. The panels take the device kind as flags,
 * so a test can build one panel for both kinds in turn and compare. Such a panel is disposed of
 * before the next is shown, because the lookups search by type or text and could otherwise find
 * the old one.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/views/menus/AboutTessaroPanel.h"
#include "app/views/menus/ButtonsGuidePanel.h"
#include "app/views/textfields/HtmlTextField.h"
#include "platform/runtime/Text.h"
#include "support/app/ViewFixture.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using Copy = TessaroCopyConstants;

struct MenuPanels : Test, support::ViewFixture {
    static constexpr int HEIGHT = 800;

    /// Where a line of the about panel's help text is drawn, on the stage.
    [[nodiscard]] platform::Point centreOfHelpLine(std::size_t fromTheEnd) const {
        const auto help = find<HtmlTextField>();
        const auto lines = platform::split(help->displayedText(), "\n");
        const auto line = help->boundsOfText(lines.at(lines.size() - 1 - fromTheEnd));
        // The line's bounds are relative to the field, so the field's own corner on the stage is
        // added.
        return help->boundsIn(stage).topLeft() + line.centre();
    }

    void scrollToTheEnd() {
        turnWheel({320, 400}, 200);
        settle();
    }
};

TEST_F(MenuPanels, TheAboutPanelOpensTheAddressesWhereTheyAreDrawnAndNotOnADrag) {
    for (const bool is3GS : {false, true}) {
        // The record of opened links outlives the panel, and without clearing it the second round
        // would count the first round's links too.
        links.opened.clear();
        const auto panel = show<AboutTessaroPanel>(scale(), stageWidth(), HEIGHT, uiFactory(), is3GS);
        settle();
        // The two addresses are the last lines of the help text and have to be scrolled into view
        // before they can be tapped.
        scrollToTheEnd();
        tap(centreOfHelpLine(1));
        tap(centreOfHelpLine(0));
        EXPECT_THAT(links.opened,
                    ElementsAre(Copy::TESSARO_WEBSITE_URL, "mailto:" + Copy::SUPPORT_EMAIL + "?Subject=Tessaro"))
            << is3GS;
        EXPECT_TRUE(panel->isAdded());

        // Fixed before the drag, since the text moves along with it. The drag begins on the mail
        // address, and the count of two shows that it opened nothing more.
        const platform::Point onLink = centreOfHelpLine(0);
        drag(onLink, onLink - platform::Point{0, 200});
        settle();
        EXPECT_THAT(links.opened, SizeIs(2)) << is3GS;
        panel->dispose();
    }
}

TEST_F(MenuPanels, TheAboutPanelsSectionHeadingsGrowOnSmallDevices) {
    // The size is read before the panel is disposed of, as the field goes with it.
    const auto sizeOf = [this](bool is3GS, std::string_view text) {
        const auto panel = show<AboutTessaroPanel>(scale(), stageWidth(), HEIGHT, uiFactory(), is3GS);
        settle();
        const double size = std::dynamic_pointer_cast<platform::TextField>(find(text))->fontSize();
        panel->dispose();
        return size;
    };
    EXPECT_EQ(sizeOf(false, Copy::ABOUT_TESSARO_PANEL_SUBHEADER_6), 28 * scale());
    // On small devices the section headings reach the size of the panel's main heading, which is
    // checked next.
    EXPECT_EQ(sizeOf(true, Copy::ABOUT_TESSARO_PANEL_SUBHEADER_6), 38 * scale());
    EXPECT_EQ(sizeOf(true, Copy::ABOUT_TESSARO_PANEL_HEADER), 38 * scale());
}

TEST_F(MenuPanels, TheButtonsGuideLeavesOutTheExpandButtonOnTallScreensAndSpacesItsRowsWider) {
    // Builds the guide for one kind of screen, checks on the way which rows it has, and returns
    // the distance between its first two rows.
    const auto rowSpacing = [this](bool isiPhone5) {
        const auto guide = show<ButtonsGuidePanel>(scale(), stageWidth(), HEIGHT, uiFactory(), false, isiPhone5);
        settle();
        const bool hasExpand = shows(Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_5);
        EXPECT_EQ(hasExpand, !isiPhone5);
        EXPECT_TRUE(shows(Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_10) && shows(Copy::BUTTONS_GUIDE_PANEL_CONTENT_10));
        // Both labels are measured on the stage, so the panel's own place drops out of the
        // difference.
        const double spacing = find(Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_2)->boundsIn(stage).y -
                               find(Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_1)->boundsIn(stage).y;
        guide->dispose();
        return spacing;
    };
    // Subtracting the two distances removes the height of the rows themselves and leaves the added
    // space: 26 design pixels, or 13 at a scale of 0.5, give or take one.
    EXPECT_NEAR(rowSpacing(true) - rowSpacing(false), 2 * (18 - 5) * scale(), 1);
}

TEST_F(MenuPanels, TheButtonsGuidesPicturesTakeNoTapsButADragScrolls) {
    show<ButtonsGuidePanel>(scale(), stageWidth(), HEIGHT, uiFactory(), false, false);
    settle();
    const auto picture = findAll<Button>().front();
    // The pictures are buttons too. This makes sure that the first one found is a picture and not
    // the Okay button, which does take taps.
    ASSERT_NE(picture->text(), Copy::BUTTON_TEXT_OKAY);
    int clicks = 0;
    picture->onClick(&stage, [&clicks] { ++clicks; });
    tap(*picture);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(sounds.played, IsEmpty());

    const auto scroller = find<platform::ScrollContainer>();
    // Ends on the picture after moving 300 up, so a drag across it must still reach the container.
    drag(centreOf(*picture) + platform::Point{0, 300}, centreOf(*picture));
    settle();
    EXPECT_GT(scroller->verticalScrollPosition(), 0);
}

}  // namespace
}  // namespace tessaro
