/*
 * Answers the interface's questions from the program's settings, looked up again at each call,
 * with the port turned into text.
 */
#pragma once

#include "app/settings/Settings.h"
#include "app/vos/IServerSettingsVO.h"

#include <string>

namespace tessaro {

/// The game server that the program was started for.
class ServerSettingsVO_Live final : public IServerSettingsVO {
public:
    explicit ServerSettingsVO_Live(const Settings& settings) : _settings(settings) {}

    [[nodiscard]] std::string serverIPAddress() const override { return _settings.host; }
    [[nodiscard]] std::string serverPort() const override { return std::to_string(_settings.port); }
    [[nodiscard]] bool debugMode() const override { return _settings.debug; }

private:
    // Held by reference, so the settings must outlive this object. A later change to them shows in
    // the next answer.
    const Settings& _settings;
};

}  // namespace tessaro
