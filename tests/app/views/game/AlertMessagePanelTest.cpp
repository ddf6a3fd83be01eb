/*
 * Drives a timed alert through a controlled clock and checks its box, its lifetime and what it
 * leaves behind. raise() shows the panel, gives it text and starts a five-second life, in that
 * order. The tests then realign it, advance the clock or end it early.
 */
#include "app/views/game/AlertMessagePanel.h"

#include "support/app/ViewFixture.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;

struct Alert : testing::Test, support::ViewFixture {
    std::shared_ptr<AlertMessagePanel> raise(std::string_view text) {
        auto alert = show<AlertMessagePanel>(scale(), stageWidth(), stageHeight(), uiFactory(), false);
        alert->setText(text);
        alert->fadeInAndDieIn(5s);
        return alert;
    }
};

TEST_F(Alert, GrowsWithItsTextAwayFromItsEdge) {
    const auto alert = raise("Short");
    const double oneLine = alert->activeArea().height;
    EXPECT_EQ(alert->activeArea().centre().y, 480);

    alert->setAlignment(AlertMessagePanel::BOTTOM);
    alert->setAlignmentPadding(200);
    alert->setText("One\nTwo\nThree");
    // The stage is 960 high, twice the centre of 480, so a padding of 200 puts the bottom edge at
    // 760.
    EXPECT_EQ(alert->activeArea().bottom(), 760);
    EXPECT_GE(alert->activeArea().height, oneLine + 2 * 24);
    settle(1s);
    EXPECT_TRUE(alert->activeArea().contains(find(alert->text())->bounds()));

    alert->setAlignment(AlertMessagePanel::TOP);
    EXPECT_EQ(alert->activeArea().y, 200);
}

TEST_F(Alert, EachEndsOnItsOwnClock) {
    // A weak pointer lets the test see the panel freed. First is 4.9 s old when it still shows and
    // 5.6 s when it has expired; Second is then 3.6 s old.
    const std::weak_ptr first = raise("First");
    advance(2s);
    raise("Second");
    advance(2900ms);
    EXPECT_TRUE(shows("First"));
    advance(700ms);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(shows("Second"));
}

TEST_F(Alert, LeavesNothingRunningWhenItEndsEarly) {
    const auto alert = raise("Gone");
    alert->dismiss();
    alert->removeFromParent();
    EXPECT_EQ(scheduler.nextDueTime(), std::nullopt);

    alert->dismiss();
    alert->dispose();
    settle();
    EXPECT_FALSE(alert->isAdded());
}

}  // namespace
}  // namespace tessaro
