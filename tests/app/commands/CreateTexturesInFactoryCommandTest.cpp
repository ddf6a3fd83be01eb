/*
 * Sends a start event through a real command map and injector and checks when the command lets the
 * app go on. The card and UI factories are real, while the slate factory finishes only on demand,
 * so the test can look at the state in between: the scales handed over, the large-board factor and
 * the silence on the bus. The static game constants are shared by the whole test program, so the
 * fixture puts them back.
 */
#include "app/commands/CreateTexturesInFactoryCommand.h"

#include "app/events/TextureFactoryEvent.h"
#include "app/factories/CardTextureFactory.h"
#include "app/factories/ISlateTextureFactory.h"
#include "app/factories/UITextureFactory.h"
#include "app/models/ScaleFactorModel.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "platform/injection/CommandMap.h"
#include "support/platform/StageFixture.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessaro {
namespace {

constexpr platform::EventType<platform::Event> START{"start"};

/// Finishes only when the test says so.
class SlowSlateFactory final : public ISlateTextureFactory {
public:
    void generateTextures(double contentScale, double largeScale) override { scales = {contentScale, largeScale}; }
    // Each call dispatches COMPLETE again, which lets the test play a factory that reports twice.
    void finish() { dispatchEvent(platform::Event(COMPLETE)); }

    [[nodiscard]] std::shared_ptr<platform::Sprite> largeBoardBorders() const override { return {}; }
    [[nodiscard]] std::shared_ptr<platform::Sprite> smallBoardBorders() const override { return {}; }
    [[nodiscard]] std::shared_ptr<platform::Sprite> largeBoardBases() const override { return {}; }
    [[nodiscard]] std::shared_ptr<platform::Sprite> smallBoardBases() const override { return {}; }

    // Holds the latest request only; a second generateTextures call would overwrite the first.
    std::pair<double, double> scales;
};

class CreateTexturesInFactoryCommandTest : public testing::Test, public support::StageFixture {
protected:
    // A destructor runs even when an assertion ends the test early, so later tests do not inherit
    // the changed constants.
    ~CreateTexturesInFactoryCommandTest() override {
        TessaroGameConstants::MULTITAP_DISTANCE = _multitapDistance;
        TessaroGameConstants::ADDITIONAL_LARGE_BOARD_SCALE_FACTOR = 1;
    }

private:
    // Read while the fixture is constructed, before the test body can change it.
    double _multitapDistance = TessaroGameConstants::MULTITAP_DISTANCE;
};

TEST_F(CreateTexturesInFactoryCommandTest, GoesOnOnceWhenTheLastFactoryIsDone) {
    // A description that matches both classes of device counts as slow.
    ScaleFactorModel screen("iPhone5 iPhone2");
    screen.init(320, 640, 480, 960);
    SlowSlateFactory slates;
    platform::EventDispatcher bus;
    platform::Injector injector;
    platform::CommandMap commands(bus, injector);
    injector.mapValue<platform::Scheduler>(scheduler);
    injector.mapValue<IScaleFactorModel>(screen);
    injector.mapValue<ISlateTextureFactory>(slates);
    injector.mapSingleton<ICardTextureFactory, CardTextureFactory>();
    injector.mapSingleton<IUITextureFactory, UITextureFactory>();
    commands.mapEvent<CreateTexturesInFactoryCommand>(START);

    std::vector<std::string_view> heard;
    const auto record = [&](const platform::Event& event) {
        // Checked inside the listener because the theme must already be scaled when each event
        // arrives, not merely by the end.
        EXPECT_EQ(stage.theme().scale, 0.5);
        heard.push_back(event.type());
    };
    bus.addEventListener(TextureFactoryEvent::TEXTURES_GENERATED, &bus, record);
    bus.addEventListener(PageEvent::FIRST_TIME_LOADING_PAGE, &bus, record);

    bus.dispatchEvent(platform::Event(START));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(slates.scales, std::pair(0.496, 3.125));
    EXPECT_EQ(TessaroGameConstants::ADDITIONAL_LARGE_BOARD_SCALE_FACTOR, 1.25);

    // The second completion must add nothing: a command still reacting to it would make the list
    // below longer than two.
    slates.finish();
    slates.finish();
    EXPECT_THAT(heard, testing::ElementsAre("texturesGenerated", "firstTimeLoadingPage"));
}

}  // namespace
}  // namespace tessaro
