#pragma once

#include "app/services/IFlurryService.h"

namespace tessaro {

/// For a device without analytics.
class DesktopFlurryService final : public IFlurryService {
public:
    void startSession() override {}
    bool logEvent(std::string_view /*name*/, const std::vector<AnalyticsText>& /*pairs*/) override { return false; }
    void setUserID(const std::string& /*id*/) override {}

private:
    void setUp(Session /*session*/) override {}
};

}  // namespace tessaro
