/*
 * Declares a loader that holds at most one HTTP call and remembers whether a good configuration
 * has ever arrived.
 */
#pragma once

#include "app/services/IConfigLoaderService.h"
#include "app/settings/Settings.h"
#include "platform/runtime/HttpClient.h"

#include <memory>

namespace tessaro {

/// Reads "config.php" from the publisher's web host, afresh for each request.
class ConfigLoaderService final : public IConfigLoaderService {
public:
    ConfigLoaderService(platform::HttpClient& http, const Settings& settings) : _http(http), _settings(settings) {}

    void loadConfig() override;
    [[nodiscard]] bool isLoading() const override { return _request != nullptr; }
    // Stays true once set, even if a later load fails.
    [[nodiscard]] bool hasLoadedConfig() const override { return _hasLoadedConfig; }

private:
    void onResponse(const platform::HttpResponse& response);

    platform::HttpClient& _http;
    const Settings& _settings;
    // Held from sending until the reply, and so doubles as the loading flag.
    std::unique_ptr<platform::HttpCall> _request;
    bool _hasLoadedConfig = false;
};

}  // namespace tessaro
