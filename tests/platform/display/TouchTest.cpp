#include "platform/display/Quad.h"
#include "support/platform/StageFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::ElementsAre;

struct Touches : testing::Test, support::StageFixture {
    Touches() {
        watch(*page, "page");
        watch(*card, "card");
    }

    void watch(DisplayObject& object, const std::string& name) {
        object.addEventListener(TouchEvent::TOUCH, &listener, [=, this](const TouchEvent& event) {
            constexpr std::array PHASES{" began", " moved", " ended", " cancelled"};
            heard.push_back(name + PHASES.at(static_cast<std::size_t>(event.touch.phase)));
            last = event.touch;
        });
    }

    std::shared_ptr<Sprite> page = show<Sprite>();
    std::shared_ptr<Sprite> card = page->addNew<Sprite>();
    std::weak_ptr<Quad> face = card->addNew<Quad>(50, 50);
    Owner listener;
    std::vector<std::string> heard;
    Touch last;
};

TEST_F(Touches, StayWithTheObjectTheyBeganOnAndRise) {
    card->setScale(2);
    const auto other = page->addNew<Quad>(50, 50);
    other->setX(200);
    watch(*other, "other");

    for (const Pointer kind : {Pointer::Mouse, Pointer::Finger}) {
        pointer = kind;
        heard.clear();
        press({10, 10});
        moveTo({210, 30});
        EXPECT_TRUE(last.isOn(*card));
        EXPECT_EQ(last.locationIn(*card), (Point{105, 15}));
        EXPECT_EQ(last.movementIn(*card), (Point{100, 10}));
        release();

        EXPECT_THAT(heard,
                    ElementsAre("card began", "page began", "card moved", "page moved", "card ended", "page ended"));
    }
}

TEST_F(Touches, CanBeKeptFromContainers) {
    card->addEventListener(TouchEvent::TOUCH, &listener, [](const Event& event) { event.stopImmediatePropagation(); });
    tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("card began", "card ended"));
}

TEST_F(Touches, GoOnWhenTheViewRebuildsWhatWasTouched) {
    press({10, 10});
    card->disposeChildren();
    ASSERT_TRUE(face.expired());
    release();

    EXPECT_THAT(heard, ElementsAre("card began", "page began", "card ended", "page ended"));
    EXPECT_EQ(last.target.lock(), card);
}

TEST_F(Touches, AreCancelledForWhatLeavesTheStageOrIsTakenOverFrom) {
    const std::function<void()> interruptions[] = {[&] { card->removeFromParent(); },
                                                   [&] { stage.takeOverTouch(*page); }};
    for (const auto& interrupt : interruptions) {
        page->addChild(card);
        press({10, 10});
        heard.clear();
        interrupt();
        moveTo({20, 20});
        release();

        EXPECT_THAT(heard, ElementsAre("card cancelled", "page moved", "page ended"));
        EXPECT_EQ(last.target.lock(), page);
    }
}

TEST_F(Touches, AreCancelledWhenTheWindowIsMinimised) {
    press({10, 10});
    minimise();
    release();
    EXPECT_THAT(heard, ElementsAre("card began", "page began", "card cancelled", "page cancelled"));
}

TEST_F(Touches, MayTearDownThePageThatHearsThem) {
    card->addEventListener(TouchEvent::TOUCH, &listener, [this] {
        card.reset();
        std::exchange(page, nullptr)->dispose();
    });
    drag({10, 10}, {90, 90});

    EXPECT_THAT(heard, ElementsAre("card began"));
    EXPECT_TRUE(face.expired());
}

TEST_F(Touches, TheWheelRisesFromUnderThePointer) {
    std::vector<double> turns;
    page->addEventListener(WheelEvent::WHEEL, &listener,
                           [&](const WheelEvent& event) { turns.push_back(event.distance.y); });
    turnWheel({10, 10}, 1);
    turnWheel({300, 300}, 1);
    turnWheel({10, 10}, -1);
    EXPECT_THAT(turns, ElementsAre(testing::Gt(0), testing::Lt(0)));
}

}  // namespace
}  // namespace platform
