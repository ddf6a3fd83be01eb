#pragma once

#include "app/events/LoginEvent.h"
#include "app/services/IFlurryService.h"
#include "app/services/IPushNotificationService.h"
#include "app/services/IUserDetailsService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Leads on from the server's answer to a login: to the home page, or back to the login page.
class LoginAttemptCommand final : public platform::Command<LoginEvent> {
public:
    LoginAttemptCommand(IUserDetailsService& userDetails, IPushNotificationService& push, IFlurryService& analytics)
        : _userDetails(userDetails), _push(push), _analytics(analytics) {}

    void execute(const LoginEvent& event) override;

private:
    void reportLogin();

    IUserDetailsService& _userDetails;
    IPushNotificationService& _push;
    IFlurryService& _analytics;
};

}  // namespace tessaro
