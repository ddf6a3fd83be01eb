/*
 * Lays out the welcome and the two login buttons, and stands between the e-mail panel and the
 * events that ask for a login. The Facebook button sends its event directly, while the e-mail
 * button puts up a panel that is built with the page. When the panel reports COMPLETE, its current
 * screen decides which request goes out. The answer comes back as a call on this page, which moves
 * the panel to its next screen or shows an error.
 */
#include "app/views/menus/LoginPage.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/AccountCreationEvent.h"
#include "app/events/FacebookLoginEvent.h"
#include "app/events/LoginEvent.h"
#include "platform/runtime/Text.h"

#include <cmath>
#include <utility>

namespace tessaro {
namespace {

/// Where the welcome stands in the room between the logo and the buttons, as a share of the room it leaves free.
constexpr double STATEMENT_POSITION = 0.35;

/// The e-mail button stands this many Facebook button heights, and its own height, above the bottom.
constexpr double EMAIL_BUTTON_RISE = 1.2;

}  // namespace

LoginPage::LoginPage(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                     bool is3GS)
    : MenuPage(scaleFactor, stageWidth, stageHeight, uiFactory), _is3GS(is3GS) {}

void LoginPage::addedToStage() {
    // The welcome is part of the page, and so it is there at once.
    _statement = addNew<LoginStatement>(scaleFactor(), stageWidth(), stageHeight(), uiFactory(), true);
    // The buttons come before the welcome is placed, because the room for it ends at the top of
    // the e-mail button. With 200 pixels left free, the welcome stands 70 below the logo and
    // leaves 130 under it.
    addButtons();
    const double room = _emailButton->bounds().y - logoBottom() - _statement->height();
    _statement->setPosition(std::round((stageWidth() - _statement->width()) / 2),
                            std::round(logoBottom() + STATEMENT_POSITION * room));

    // The panel is only made here and joins the page at a tap on the e-mail button. The answer
    // handlers use it without a check, so they need this method to have run.
    _emailPanel =
        std::make_shared<LoginWithEmailPanel>(scaleFactor(), stageWidth(), stageHeight(), uiFactory(), _is3GS);
    _emailPanel->addEventListener(LoginWithEmailPanel::COMPLETE, this, &LoginPage::handlePanelComplete);
    _emailPanel->addEventListener(LoginWithEmailPanel::CANCEL, this, &LoginPage::handlePanelCancel);
}

void LoginPage::addButtons() {
    const double centreX = stageWidth() / 2.0;
    _facebookButton = addNew<Button>(uiFactory(), scaleFactor(), TessaroCopyConstants::LOGIN_WITH_FACEBOOK_BUTTON);
    _facebookButton->setPosition(centreX, stageHeight() - _facebookButton->height());
    sendOnClick(*_facebookButton, FacebookLoginEvent(FacebookLoginEvent::LOGIN_TO_FACEBOOK));

    _emailButton = addNew<Button>(uiFactory(), scaleFactor(), TessaroCopyConstants::LOGIN_WITH_EMAIL_BUTTON);
    // With a Facebook button 100 high and an e-mail button 80 high, the top lies 200 above the
    // bottom of the stage, which leaves a gap of 20 between the two.
    _emailButton->setPosition(centreX,
                              stageHeight() - EMAIL_BUTTON_RISE * _facebookButton->height() - _emailButton->height());
    // It comes back in the step that it was left in. Up already, it stays as it is.
    _emailButton->onClick(this, [this] {
        if (!showsEmailPanel()) {
            addChild(_emailPanel);
        }
    });
}

void LoginPage::displayErrorMessageWrongPassword() {
    _emailPanel->clearPasswordString();
    _emailPanel->showPasswordIsIncorrectError();
}

void LoginPage::handleFailedToCreateAccount() {
    // Both checks are needed: a dismissed panel keeps its step, so the step alone does not tell
    // whether the player can see the error.
    if (showsEmailPanel() && _emailPanel->isOnAccountCreationScreen()) {
        _emailPanel->showUsernameNotUniqueError();
        return;
    }
    if (!_refusalPanel) {
        _refusalPanel =
            std::make_shared<AutoTextPanel>(scaleFactor(), stageWidth(), stageHeight(), uiFactory(), _is3GS);
        _refusalPanel->setDisableBackground(true);
        _refusalPanel->addDismissButton(TessaroCopyConstants::BUTTON_TEXT_OKAY);
        _refusalPanel->setText(LoginWithEmailPanel::USERNAME_NOT_UNIQUE);
    }
    addChild(_refusalPanel);
}

// A panel that is still on the page but takes no touches does not count as shown. The e-mail
// button then adds it again, and a refusal gets its own message.
bool LoginPage::showsEmailPanel() const {
    return _emailPanel && _emailPanel->parent() == this && _emailPanel->touchable();
}

// Runs after the panel has checked its inputs. The last branch stands for the account screen,
// where the first input holds the user name and the second the password. Only the address is
// lower-cased here.
void LoginPage::handlePanelComplete() {
    _emailPanel->clearErrorMessage();
    if (_emailPanel->isOnRequestEmailAndUsernameScreen()) {
        dispatchEvent(LoginEvent(LoginEvent::ATTEMPT_EMAIL_CHECK, "", "", platform::toLower(_emailPanel->inputText())));
    } else if (_emailPanel->isOnRequestPasswordScreen()) {
        dispatchEvent(LoginEvent(LoginEvent::ATTEMPT_EMAIL_LOGIN, "", _emailPanel->inputText()));
    } else {
        dispatchEvent(AccountCreationEvent(AccountCreationEvent::CREATE_ACCOUNT_EMAIL, "", _emailPanel->inputText(),
                                           _emailPanel->inputText2()));
    }
}

// Cancel goes one step back: the password and account screens return to the address, and only the
// address screen closes the panel.
void LoginPage::handlePanelCancel() {
    _emailPanel->clearErrorMessage();
    if (_emailPanel->isOnRequestEmailAndUsernameScreen()) {
        _emailPanel->dismiss();
    } else {
        _emailPanel->gotoEmailAddressCheck();
    }
}

void LoginPage::destroy() {
    // Either may be off the page.
    if (const auto panel = std::exchange(_emailPanel, nullptr)) {
        panel->dispose();
    }
    if (const auto panel = std::exchange(_refusalPanel, nullptr)) {
        panel->dispose();
    }
    MenuPage::destroy();
}

}  // namespace tessaro
