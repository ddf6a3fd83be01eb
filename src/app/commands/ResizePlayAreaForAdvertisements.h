#pragma once

#include "app/models/IScaleFactorModel.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Settles the play area at the first connection: it keeps the whole screen.
class ResizePlayAreaForAdvertisements final : public platform::Command<> {
public:
    explicit ResizePlayAreaForAdvertisements(IScaleFactorModel& metrics) : _metrics(metrics) {}

    void execute(const platform::Event& /*event*/) override { _metrics.updateForAdverts(false); }

private:
    IScaleFactorModel& _metrics;
};

}  // namespace tessaro
