#pragma once

#include "platform/runtime/SoundPlayer.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

/// Plays the sounds that are compiled into the program. Each is loaded when first played, which keeps the audio system
/// off the start-up path.
class SystemSoundPlayer final : public SoundPlayer {
public:
    SystemSoundPlayer();
    ~SystemSoundPlayer() override;

private:
    struct Effect;

    void start(std::string_view name) override;

    std::map<std::string, std::unique_ptr<Effect>> _effects;
};

}  // namespace platform
