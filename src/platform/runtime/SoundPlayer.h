#pragma once

#include <algorithm>
#include <string_view>

namespace platform {

/// Plays the program's short sounds by name, such as "SFX_ButtonClick".
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// Does nothing while the master volume is 0.
    void play(std::string_view name) {
        if (_masterVolume > 0) {
            start(name);
        }
    }

    /// From 0, silence, to 1, the default. It applies to the sounds started afterwards.
    [[nodiscard]] double masterVolume() const { return _masterVolume; }
    void setMasterVolume(double volume) { _masterVolume = std::clamp(volume, 0.0, 1.0); }

private:
    virtual void start(std::string_view name) = 0;

    double _masterVolume = 1;
};

}  // namespace platform
