#pragma once

#include "app/modules/pagecontroller/IPageControllerModel.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Connects the page-controller model, which is built by hand, to the bus.
class PageControllerStartupCommand final : public platform::Command<> {
public:
    explicit PageControllerStartupCommand(IPageControllerModel& model) : _model(model) {}

    void execute(const platform::Event& /*startupComplete*/) override { _model.setEventBus(eventBus()); }

private:
    IPageControllerModel& _model;
};

}  // namespace tessaro
