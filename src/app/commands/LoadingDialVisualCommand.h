#pragma once

#include "app/events/LoadingStatusEvent.h"
#include "app/factories/IUITextureFactory.h"
#include "app/models/IScaleFactorModel.h"
#include "platform/display/Sprite.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Puts the loading dial on top of everything. While one shows, its mediator keeps further requests from getting here.
class LoadingDialVisualCommand final : public platform::Command<LoadingStatusEvent> {
public:
    LoadingDialVisualCommand(IScaleFactorModel& metrics, IUITextureFactory& uiFactory, platform::Sprite& root)
        : _metrics(metrics), _uiFactory(uiFactory), _root(root) {}

    void execute(const LoadingStatusEvent& event) override;

private:
    IScaleFactorModel& _metrics;
    IUITextureFactory& _uiFactory;
    platform::Sprite& _root;
};

}  // namespace tessaro
