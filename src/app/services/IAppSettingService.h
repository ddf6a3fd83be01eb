#pragma once

#include <cstdint>

namespace tessaro {

/// The player's preferences, kept on the device. Every setter saves at once.
class IAppSettingService {
public:
    virtual ~IAppSettingService() = default;

    /// The background colour as 0xRRGGBB; 0 when none is stored.
    [[nodiscard]] virtual std::uint32_t currentColour() const = 0;
    virtual void setCurrentColour(std::uint32_t colour) = 0;

    /// True while no preference at all is stored.
    [[nodiscard]] virtual bool currentColourIsNull() const = 0;

    /// On by default, which the first read stores.
    [[nodiscard]] virtual bool soundSetting() = 0;
    virtual void setSoundSetting(bool isOn) = 0;
};

}  // namespace tessaro
