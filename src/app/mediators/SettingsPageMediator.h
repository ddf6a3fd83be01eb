#pragma once

#include "app/modules/pagecontroller/BasePageMediator.h"
#include "app/views/menus/SettingsPage.h"

namespace tessaro {

class ChangePasswordEvent;

/// Passes the settings page's choices to the bus, and reports the outcome of a password change to it.
class SettingsPageMediator final : public PageMediator<SettingsPage> {
public:
    void onRegister() override;

private:
    void requestPasswordChange(const ChangePasswordEvent& event);
    void handlePasswordResponse(const ChangePasswordEvent& event);
};

}  // namespace tessaro
