#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessaro {

/// Registers the device for push messages. The token arrives on the bus as a `TessaroPushNotificationEvent`.
class IPushNotificationService {
public:
    using Styles = std::optional<std::vector<std::string>>;

    virtual ~IPushNotificationService() = default;

    /// Without styles, asks for alerts, badges and sounds.
    void init(const Styles& styles = {}) { registerDevice(styles); }

private:
    virtual void registerDevice(const Styles& styles) = 0;
};

}  // namespace tessaro
