#pragma once

#include "app/models/IConnectionServiceModel.h"
#include "app/models/IScaleFactorModel.h"
#include "platform/injection/Command.h"
#include "platform/injection/Injector.h"

namespace tessaro {

/// The first step after the bootstraps: the game services, the screen metrics, the background and the adverts.
class OneShotInitCommand final : public platform::Command<> {
public:
    OneShotInitCommand(IConnectionServiceModel& services, IScaleFactorModel& metrics, platform::Injector& injector)
        : _services(services), _metrics(metrics), _injector(injector) {}

    void execute(const platform::Event& event) override;

private:
    IConnectionServiceModel& _services;
    IScaleFactorModel& _metrics;
    platform::Injector& _injector;
};

}  // namespace tessaro
