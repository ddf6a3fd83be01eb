#pragma once

#include "app/events/SoundSettingEvent.h"
#include "app/services/IAppSettingService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Stores the sound setting. The settings page has already set the volume.
class UpdateCurrentSoundSettingCommand final : public platform::Command<SoundSettingEvent> {
public:
    explicit UpdateCurrentSoundSettingCommand(IAppSettingService& appSettings) : _appSettings(appSettings) {}

    void execute(const SoundSettingEvent& event) override { _appSettings.setSoundSetting(event.soundSetting); }

private:
    IAppSettingService& _appSettings;
};

}  // namespace tessaro
