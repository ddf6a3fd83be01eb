#pragma once

#include "app/views/menus/LoginStatement.h"
#include "app/views/menus/LoginWithEmailPanel.h"
#include "app/views/menus/MenuPage.h"
#include "app/views/panels/AutoTextPanel.h"

#include <memory>

namespace tessaro {

/// Where a player without an account on the device comes in: with Facebook, or by e-mail in a panel over the page.
class LoginPage final : public MenuPage {
public:
    /// With `is3GS` the e-mail panel shows and hides without fades.
    LoginPage(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory, bool is3GS);

    // The server's answers, which the mediator hands on.

    void handleRequestForPasswordConfirmation() { _emailPanel->gotoPasswordScreen(); }
    void handleGoToCreateAccountScreen() { _emailPanel->gotoAccountCreationScreen(); }
    /// Clears the password that was refused.
    void displayErrorMessageWrongPassword();
    /// Clears the user name, and keeps the password. A refusal of a Facebook account, which has no panel up, is shown
    /// in a message of its own.
    void handleFailedToCreateAccount();

    void destroy() override;

protected:
    void addedToStage() override;

private:
    void addButtons();
    void handlePanelComplete();
    void handlePanelCancel();
    [[nodiscard]] bool showsEmailPanel() const;

    bool _is3GS;
    std::shared_ptr<LoginWithEmailPanel> _emailPanel;
    std::shared_ptr<LoginStatement> _statement;
    std::shared_ptr<Button> _emailButton;
    std::shared_ptr<Button> _facebookButton;
    std::shared_ptr<AutoTextPanel> _refusalPanel;
};

}  // namespace tessaro
