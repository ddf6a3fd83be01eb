#pragma once

#include "app/views/panels/BasicInputPanel.h"

#include <memory>
#include <string>
#include <string_view>

namespace tessaro {

/// The e-mail login in three steps: the address; then the password of its account, or a user name and a password for
/// a new one. It checks what it can on the device, and tells its owner on itself with `COMPLETE` and `CANCEL`.
class LoginWithEmailPanel final : public BasicInputPanel {
public:
    /// OK was tapped, and the step's input passed the checks.
    static constexpr platform::EventType<platform::Event> COMPLETE{"complete"};
    static constexpr platform::EventType<platform::Event> CANCEL{"cancel"};

    static constexpr auto EMAIL_VALIDATION_ERROR_MESSAGE = "Invalid email address";
    static constexpr auto USERNAME_TOO_SHORT_ERROR_MESSAGE =
        "Your username must be at least 4 characters without spaces.";
    static constexpr auto PASSWORD_VALIDATION_ERROR_MESSAGE =
        "Your password must be at least 4 characters without spaces";
    static constexpr auto USERNAME_NOT_UNIQUE = "Username already in use";
    static constexpr auto PASSWORD_IS_INCORRECT = "Password is incorrect";

    /// A user name or a password must have this many characters once cleaned of tabs, line breaks and runs of blanks.
    static constexpr std::size_t MINIMUM_LENGTH = 4;

    LoginWithEmailPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                        bool is3GS);

    /// Clears both inputs.
    void gotoEmailAddressCheck();
    void gotoPasswordScreen();
    void gotoAccountCreationScreen();

    [[nodiscard]] bool isOnRequestEmailAndUsernameScreen() const { return _step == Step::Email; }
    [[nodiscard]] bool isOnRequestPasswordScreen() const { return _step == Step::Password; }
    [[nodiscard]] bool isOnAccountCreationScreen() const { return _step == Step::NewAccount; }

    /// The second input, which takes the new account's password.
    [[nodiscard]] const std::string& inputText2() const { return _second.field->text(); }
    void setInputText2(std::string_view text) { _second.field->setText(text); }

    void clearPasswordString() { setInputText({}); }
    /// Also clears the user name.
    void showUsernameNotUniqueError();
    void showPasswordIsIncorrectError() { _errorLine->setText(PASSWORD_IS_INCORRECT); }
    void clearErrorMessage() { _errorLine->setText({}); }

    void reDraw() override;

protected:
    /// Both inputs are emptied once the panel is out of sight, so that nothing typed waits in it.
    void onDismissEnded(bool remove) override;

    /// Enter in the user name goes on to the password.
    void handleEnter(MobileInputTextField& field) override;

private:
    enum class Step { Email = 1, Password, NewAccount };

    /// Removes tabs, line breaks and every run of two or more blanks, for the length checks only.
    [[nodiscard]] static std::string cleaned(std::string_view text);

    void enter(Step step, std::string_view prompt, std::string_view okayLabel);
    void handleOkay();
    /// The error for what is typed in the present step, or none.
    [[nodiscard]] std::string_view validationError() const;
    /// Puts the second header and input under the first input.
    void placeSecondInput(const Input& first);

    Step _step = Step::Email;
    std::shared_ptr<Button> _okayButton;
    std::shared_ptr<platform::TextField> _secondHeader;
    Input _second;
    std::shared_ptr<platform::TextField> _errorLine;
};

}  // namespace tessaro
