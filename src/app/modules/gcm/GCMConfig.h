#pragma once

#include "app/modules/gcm/IGCMConfig.h"

#include <string>
#include <utility>

namespace tessaro {

/// A sender id that is known at start-up.
class GCMConfig final : public IGCMConfig {
public:
    explicit GCMConfig(std::string senderID) : _senderID(std::move(senderID)) {}

    [[nodiscard]] const std::string& senderID() const override { return _senderID; }

private:
    std::string _senderID;
};

}  // namespace tessaro
