#pragma once

#include <string>

namespace tessaro {

/// The publisher's account with Android's push service.
class IGCMConfig {
public:
    virtual ~IGCMConfig() = default;

    [[nodiscard]] virtual const std::string& senderID() const = 0;
};

}  // namespace tessaro
