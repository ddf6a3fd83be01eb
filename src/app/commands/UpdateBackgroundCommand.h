#pragma once

#include "app/events/BackgroundColourEvent.h"
#include "app/models/IScaleFactorModel.h"
#include "app/services/IAppSettingService.h"
#include "platform/display/Sprite.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Draws the picture behind every page: the player's colour, with a paper grain and a pool of light.
class UpdateBackgroundCommand final : public platform::Command<BackgroundColourEvent> {
public:
    static constexpr platform::Colour DEFAULT_COLOUR = 0x287298;
    static constexpr auto IMAGE_NAME = "backgroundImage";

    UpdateBackgroundCommand(IAppSettingService& appSettings, IScaleFactorModel& metrics, platform::Sprite& root)
        : _appSettings(appSettings), _metrics(metrics), _root(root) {}

    void execute(const BackgroundColourEvent& event) override;

private:
    IAppSettingService& _appSettings;
    IScaleFactorModel& _metrics;
    platform::Sprite& _root;
};

}  // namespace tessaro
