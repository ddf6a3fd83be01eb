#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The device's analytics facility. Any call may throw.
class AnalyticsExtension {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AnalyticsExtension() = default;

    /// A session is started with the key of the system that the app runs on.
    virtual void setIOSKey(std::string_view key) = 0;
    virtual void setAndroidKey(std::string_view key) = 0;
    virtual void setAppVersion(std::string_view version) = 0;

    virtual void startSession() = 0;
    virtual void setUserID(std::string_view id) = 0;
    virtual void logEvent(std::string_view name, const Parameters& parameters) = 0;
};

}  // namespace platform
