#pragma once

#include "platform/events/Event.h"

namespace tessaro {

/// The player has turned the sound on or off.
class SoundSettingEvent final : public platform::Event {
public:
    using Type = platform::EventType<SoundSettingEvent>;

    static constexpr Type CHANGE_SOUND_SETTING{"changeSoundSetting"};

    SoundSettingEvent(Type type, bool soundSetting) : Event(type), soundSetting(soundSetting) {}

    bool soundSetting;
};

}  // namespace tessaro
