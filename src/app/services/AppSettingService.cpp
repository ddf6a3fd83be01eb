/*
 * Maps two preferences to keys of one local store and flushes after each write.
 */
#include "app/services/AppSettingService.h"

#include <string_view>

namespace tessaro {

namespace {

constexpr std::string_view STORE_NAME = "com.tessaro.settings";
constexpr std::string_view CURRENT_COLOUR = "currentColour";
constexpr std::string_view SOUND_SETTING = "soundSetting";

}  // namespace

AppSettingService::AppSettingService(platform::LocalStores& stores) : _store(stores.open(STORE_NAME)) {}

std::uint32_t AppSettingService::currentColour() const {
    // An absent colour reads as 0. The casts undo each other: 0xFFFF0000 is stored as -65536 and
    // comes back unchanged.
    return static_cast<std::uint32_t>(_store.get(CURRENT_COLOUR).asInt().value_or(0));
}

void AppSettingService::setCurrentColour(std::uint32_t colour) {
    _store.set(CURRENT_COLOUR, static_cast<int>(colour));
    _store.flush();
}

bool AppSettingService::currentColourIsNull() const {
    // A saved sound setting alone is enough to make this false, and soundSetting() saves one when
    // it finds none.
    return _store.get(CURRENT_COLOUR).isNone() && _store.get(SOUND_SETTING).isNone();
}

bool AppSettingService::soundSetting() {
    if (const auto isOn = _store.get(SOUND_SETTING).asFlag()) {
        return *isOn;
    }
    setSoundSetting(true);
    return true;
}

void AppSettingService::setSoundSetting(bool isOn) {
    _store.set(SOUND_SETTING, isOn);
    _store.flush();
}

}  // namespace tessaro
