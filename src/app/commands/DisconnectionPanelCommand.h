/*
 * Holds what each disconnection panel needs from the app, namely metrics, UI textures and the root
 * sprite, so the event carries only what differs: message, dismiss button, reconnection and
 * background.
 */
#pragma once

#include "app/events/DisconnectionPanelEvent.h"
#include "app/factories/IUITextureFactory.h"
#include "app/models/IScaleFactorModel.h"
#include "platform/display/Sprite.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Puts a disconnection panel on top of everything.
class DisconnectionPanelCommand final : public platform::Command<DisconnectionPanelEvent> {
public:
    DisconnectionPanelCommand(IScaleFactorModel& metrics, IUITextureFactory& uiFactory, platform::Sprite& root)
        : _metrics(metrics), _uiFactory(uiFactory), _root(root) {}

    void execute(const DisconnectionPanelEvent& event) override;

private:
    IScaleFactorModel& _metrics;
    IUITextureFactory& _uiFactory;
    // Panels are added to this sprite, which must outlive the command.
    platform::Sprite& _root;
};

}  // namespace tessaro
