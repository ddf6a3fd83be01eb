#pragma once

#include "app/Environment.h"
#include "platform/display/Geometry.h"
#include "platform/events/Event.h"
#include "platform/events/Owner.h"

#include <memory>

namespace platform {
class Stage;
}

namespace tessaro {

class Root;
class SplashScreen;

/// The app, from its start on a stage to its end. A splash covers the stage until the first page stands.
class Main final : public platform::Owner {
public:
    static constexpr int EXPECTED_STAGE_WIDTH = 640;
    static constexpr int EXPECTED_STAGE_HEIGHT = 960;

    /// Sent on the stage, not on the bus, once the first page stands.
    static constexpr platform::EventType<platform::Event> COMPLETE{"complete"};

    /// The design size, in which all art and layout figures are given.
    static constexpr int stageWidth = EXPECTED_STAGE_WIDTH;
    static constexpr int stageHeight = EXPECTED_STAGE_HEIGHT;

    /// The stage's size in pixels when the app started.
    static inline int fullScreenWidth = 0;
    static inline int fullScreenHeight = 0;

    /// The design size, or the largest window of its shape that fits on a smaller screen.
    [[nodiscard]] static platform::PixelSize windowSizeFor(platform::PixelSize screen);

    /// The stage outlives the app.
    Main(platform::Stage& stage, Environment environment);
    ~Main() override;

private:
    void removeSplash();

    std::shared_ptr<Root> _root;
    std::shared_ptr<SplashScreen> _splash;
};

}  // namespace tessaro
