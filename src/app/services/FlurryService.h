#pragma once

#include "app/services/IFlurryService.h"
#include "app/settings/Settings.h"
#include "platform/extensions/AnalyticsExtension.h"

#include <functional>
#include <stdexcept>

namespace tessaro {

/// An analytics event was given a key without its value.
class MismatchedPairsError final : public std::invalid_argument {
public:
    static constexpr int ERROR_ID = 90901;

    MismatchedPairsError()
        : invalid_argument(
              "Key Value Pairs for Flurry Message mismatched. Please ensure K/V pairs are constructed correctly!") {}
};

/// Analytics through the device's extension, which hears nothing before `init`.
class FlurryService final : public IFlurryService {
public:
    FlurryService(platform::AnalyticsExtension& extension, const Settings& settings)
        : _extension(extension), _settings(settings) {}

    void startSession() override;

    /// Throws `MismatchedPairsError`.
    bool logEvent(std::string_view name, const std::vector<AnalyticsText>& pairs) override;

    void setUserID(const std::string& id) override;

private:
    void setUp(Session session) override;

    /// Does nothing before `init`. A failure is only traced, since analytics must never stop the game.
    void callExtension(const std::function<void()>& calls) const;

    platform::AnalyticsExtension& _extension;
    const Settings& _settings;
    bool _hasInited = false;
};

}  // namespace tessaro
