#pragma once

#include "app/modules/pagecontroller/BasePageMediator.h"
#include "app/views/menus/LoginPage.h"

namespace tessaro {

class LoginEvent;

/// Sends the login page's requests, and shows the server's answers on it. A wrong password typed here is the page's to
/// show, so that the stored details stay and the page is not rebuilt.
class LoginPageMediator final : public PageMediator<LoginPage> {
public:
    void onRegister() override;

private:
    void handleEmailLogin(const LoginEvent& event);
    void handleWrongPassword(const LoginEvent& event);
};

}  // namespace tessaro
