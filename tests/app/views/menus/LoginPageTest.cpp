/*
 * Walks the player through logging in by e-mail, from the address to either a password or a new
 * account, and checks the calls that reach the fake server. The fixture starts online and opens
 * the e-mail panel, so a test begins on the address step. The server's answer to the address
 * decides the next step: a found account leads to the password, none leads to a name and a
 * password. Later steps show their inputs in the same panel, so the helpers address an input by
 * its place among the visible ones. The remaining tests cover refusals, cancelling and the
 * Facebook button beside the panel.
 */
#include "app/views/menus/LoginPage.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/AccountCreationEvent.h"
#include "app/events/FacebookLoginEvent.h"
#include "app/events/LoginEvent.h"
#include "app/services/IUserDetailsService.h"
#include "support/app/AppFixture.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using Panel = LoginWithEmailPanel;

struct LoginPageTest : Test, support::AppFixture {
    // GoogleTest builds a new fixture for each test, so this runs before each one and no typing
    // carries over.
    LoginPageTest() {
        startOnline();
        tap(TessaroCopyConstants::LOGIN_WITH_EMAIL_BUTTON);
        settle();
    }

    // Gives null once the panel has closed, so inputs(), which uses it unchecked, is for an open
    // panel.
    std::shared_ptr<Panel> panel() const { return find<Panel>(); }

    /// The inputs that the step shows, top to bottom, also the one being typed into.
    std::vector<std::shared_ptr<MobileInputTextField>> inputs() const {
        std::vector<std::shared_ptr<MobileInputTextField>> found;
        // Looks at the panel's direct children alone and relies on their order being the order on
        // the screen. Hidden inputs are skipped, so index 0 is the address, the password or the
        // name, depending on the step.
        for (const auto& child : panel()->children()) {
            if (auto input = std::dynamic_pointer_cast<MobileInputTextField>(child); input && input->visible()) {
                found.push_back(std::move(input));
            }
        }
        return found;
    }

    // Replaces what the input holds: everything is selected and deleted before the typing, so a
    // test can try several texts in a row. An empty text just clears the input. An index past the
    // visible inputs throws from at().
    void typeInto(std::size_t input, std::string_view text) {
        tap(*inputs().at(input));
        pressKey(support::Key::SelectAll);
        pressKey(support::Key::Backspace);
        type(text);
    }

    // Starts from the address step. The tap only sends the address, and the step changes with the
    // server's answer.
    void reachPassword() {
        typeInto(0, EMAIL_ADDRESS);
        tap(TessaroCopyConstants::BUTTON_TEXT_CONNECT);
        server().findAccount(USER_ID);
    }

    // The same way as reachPassword, except that the server knows no such account, which brings up
    // the name and the password.
    void reachNewAccount() {
        typeInto(0, EMAIL_ADDRESS);
        tap(TessaroCopyConstants::BUTTON_TEXT_CONNECT);
        server().findNoAccount();
    }
};

TEST_F(LoginPageTest, AnAddressThenItsPasswordLogIn) {
    typeInto(0, "Ada@Example.com");
    tap(TessaroCopyConstants::BUTTON_TEXT_CONNECT);
    // The address was typed with capitals and is sent in lower case.
    EXPECT_THAT(server().callsTo("checkEmail"), ElementsAre("ada@example.com"));
    // Until the server has answered, the panel stays on its first step.
    EXPECT_TRUE(panel()->isOnRequestEmailAndUsernameScreen());

    server().findAccount(USER_ID);
    // The whole text of the field is compared, so the four line feeds after the prompt belong to
    // it.
    EXPECT_TRUE(shows(TessaroCopyConstants::EMAIL_LOGIN_PANEL_ENTER_PASSWORD + std::string("\n\n\n\n")));
    // The address must not be left behind where the password is to be typed.
    EXPECT_TRUE(inputs().at(0)->text().empty());
    typeInto(0, PASSWORD);
    EXPECT_FALSE(showsPart(PASSWORD));
    tap(TessaroCopyConstants::BUTTON_TEXT_LOGIN);
    // The account is named by the id from the server's answer, not by the address.
    EXPECT_THAT(server().callsTo("loginWithEmailAddress"), ElementsAre("7, opensesame"));

    server().acceptLogin(playerStats());
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE);
}

TEST_F(LoginPageTest, OnlyPasswordsAreHiddenOnceTyped) {
    // Escape ends the typing, and the field then shows what it holds.
    const auto endTyping = [this] { pressKey(support::Key::Escape); };
    typeInto(0, EMAIL_ADDRESS);
    endTyping();
    EXPECT_TRUE(showsPart(EMAIL_ADDRESS));
    tap(TessaroCopyConstants::BUTTON_TEXT_CONNECT);
    server().findAccount(USER_ID);
    typeInto(0, PASSWORD);
    endTyping();
    EXPECT_FALSE(showsPart(PASSWORD));

    // Cancel leads from the password back to the address, and the next answer takes the other
    // branch.
    tap(TessaroCopyConstants::BUTTON_TEXT_CANCEL);
    typeInto(0, EMAIL_ADDRESS);
    tap(TessaroCopyConstants::BUTTON_TEXT_CONNECT);
    server().findNoAccount();
    // The first input held a password a step ago and now holds a name, so the hiding must have
    // been switched off again.
    typeInto(0, "Ada Lovelace");
    typeInto(1, PASSWORD);
    endTyping();
    EXPECT_TRUE(showsPart("Ada Lovelace"));
    EXPECT_FALSE(showsPart(PASSWORD));
}

TEST_F(LoginPageTest, AnEmptyPasswordIsStillTried) {
    reachPassword();
    tap(TessaroCopyConstants::BUTTON_TEXT_LOGIN);
    // The call ends after the comma and blank, as the password in it is empty. The length rule for
    // new accounts does not apply to a login.
    EXPECT_THAT(server().callsTo("loginWithEmailAddress"), ElementsAre("7, "));
}

TEST_F(LoginPageTest, AMalformedAddressIsNotSent) {
    // In turn: nothing at all, no @, an ending of five letters, a leading dot and a leading blank.
    // The blank is refused, not trimmed.
    for (const auto* address : {"", "ada", "ada@example.abcde", ".ada@example.com", " ada@example.com"}) {
        typeInto(0, address);
        tap(TessaroCopyConstants::BUTTON_TEXT_CONNECT);
        EXPECT_TRUE(shows(Panel::EMAIL_VALIDATION_ERROR_MESSAGE)) << address;
    }
    EXPECT_THAT(server().callsTo("checkEmail"), IsEmpty());
    // Cancelling on the address step takes the message away together with the panel.
    tap(TessaroCopyConstants::BUTTON_TEXT_CANCEL);
    EXPECT_FALSE(shows(Panel::EMAIL_VALIDATION_ERROR_MESSAGE));
}

TEST_F(LoginPageTest, ANewAccountNeedsFourCharactersInEachInput) {
    reachNewAccount();
    ASSERT_THAT(inputs(), SizeIs(2));
    // Each case has one input that is too short and one that is long enough, so the message can
    // come from one rule only. "Ädä" is three characters but five bytes in UTF-8, and a count of
    // bytes would let it pass.
    const struct {
        std::string_view name, password, error;
    } cases[] = {
        {"ab  c", "secret", Panel::USERNAME_TOO_SHORT_ERROR_MESSAGE},  // a run of blanks does not count
        {"   ", "secret", Panel::USERNAME_TOO_SHORT_ERROR_MESSAGE},
        {"ab c", "abc", Panel::PASSWORD_VALIDATION_ERROR_MESSAGE},   // a single blank does
        {"Ädä", "secret", Panel::USERNAME_TOO_SHORT_ERROR_MESSAGE},  // characters, not bytes
    };
    for (const auto& [name, password, error] : cases) {
        typeInto(0, name);
        typeInto(1, password);
        tap(TessaroCopyConstants::BUTTON_TEXT_CREATE);
        EXPECT_TRUE(shows(error)) << name << "/" << password;
    }
    // None of the refused tries may have reached the server.
    EXPECT_THAT(server().callsTo("createAccountWithEmailAddress"), IsEmpty());

    // Only the name is typed again. The password "secret" is still in the second input from the
    // last case, and the call below sends it.
    typeInto(0, "ab c");
    EXPECT_FALSE(showsPart("secret"));
    tap(TessaroCopyConstants::BUTTON_TEXT_CREATE);
    EXPECT_THAT(server().callsTo("createAccountWithEmailAddress"), ElementsAre("ada@example.com, ab c, secret"));
}

TEST_F(LoginPageTest, EnterInTheNameGoesOnToThePassword) {
    reachNewAccount();
    typeInto(0, "Ada Lovelace");
    // Nothing is tapped between the two texts, so "secret" lands in the password only if Enter has
    // moved the typing there. The second Enter then stands for the Create button.
    pressKey(support::Key::Enter);
    type("secret");
    pressKey(support::Key::Enter);
    advance(TAP_TIME);
    EXPECT_THAT(server().callsTo("createAccountWithEmailAddress"),
                ElementsAre("ada@example.com, Ada Lovelace, secret"));
}

TEST_F(LoginPageTest, ATakenNameKeepsThePasswordAndAsksForAnotherName) {
    reachNewAccount();
    typeInto(0, "Ada Lovelace");
    typeInto(1, "secret");
    tap(TessaroCopyConstants::BUTTON_TEXT_CREATE);
    server().refuseAccount();

    EXPECT_TRUE(shows(Panel::USERNAME_NOT_UNIQUE));
    EXPECT_FALSE(showsPart("101"));
    EXPECT_TRUE(panel()->isOnAccountCreationScreen());
    // The refused name is cleared for a new one, while the password stays and need not be typed
    // again.
    EXPECT_EQ(panel()->inputText(), "");
    EXPECT_EQ(panel()->inputText2(), "secret");
    EXPECT_FALSE(showsDial());
}

TEST_F(LoginPageTest, AWrongPasswordIsShownHereAndForgetsNothing) {
    reachPassword();
    typeInto(0, "wrong");
    tap(TessaroCopyConstants::BUTTON_TEXT_LOGIN);
    // Kept from before the refusal, so that the comparison below can tell the same page from a new
    // one that looks alike.
    const auto page = find<LoginPage>();
    server().refuseLogin();

    EXPECT_TRUE(shows(Panel::PASSWORD_IS_INCORRECT));
    EXPECT_EQ(panel()->inputText(), "");
    EXPECT_TRUE(panel()->isOnRequestPasswordScreen());
    EXPECT_EQ(find<LoginPage>(), page);
    EXPECT_FALSE(showsDial());
    // The next try needs the id found for the address, so a refusal must not wipe it.
    EXPECT_EQ(get<IUserDetailsService>().userID(), USER_ID);

    // A second try is heard once, and a refusal after it again.
    typeInto(0, "wrong again");
    tap(TessaroCopyConstants::BUTTON_TEXT_LOGIN);
    tap(TessaroCopyConstants::BUTTON_TEXT_LOGIN);
    server().refuseLogin();
    EXPECT_TRUE(shows(Panel::PASSWORD_IS_INCORRECT));
    EXPECT_EQ(get<IUserDetailsService>().userID(), USER_ID);
    EXPECT_EQ(currentPage(), PageEvent::LOGIN_PAGE);
}

TEST_F(LoginPageTest, CancelGoesBackAStepAndThenClosesEmpty) {
    reachNewAccount();
    typeInto(0, "Ada");
    typeInto(1, "secret");
    tap(TessaroCopyConstants::BUTTON_TEXT_CANCEL);
    EXPECT_TRUE(panel()->isOnRequestEmailAndUsernameScreen());
    EXPECT_THAT(inputs(), SizeIs(1));
    // The second input is hidden on this step, so its text is read through the panel. A password
    // left in it would come back with the next new account.
    EXPECT_EQ(panel()->inputText2(), "");

    // A typed address makes sure that the reopened panel is empty because it was cleared, not
    // because it had nothing to keep.
    typeInto(0, EMAIL_ADDRESS);
    tap(TessaroCopyConstants::BUTTON_TEXT_CANCEL);
    settle();
    EXPECT_EQ(find<Panel>(), nullptr);
    tap(TessaroCopyConstants::LOGIN_WITH_EMAIL_BUTTON);
    settle();
    EXPECT_TRUE(panel()->isOnRequestEmailAndUsernameScreen());
    EXPECT_EQ(panel()->inputText(), "");
}

TEST_F(LoginPageTest, TheEmailButtonLeavesAPanelThatIsUpAsItIs) {
    reachPassword();
    typeInto(0, "half a passw");
    tap(TessaroCopyConstants::LOGIN_WITH_EMAIL_BUTTON);
    // Read straight after the tap, without settling, so a panel that began to fade in anew would
    // be caught with a lower value.
    EXPECT_EQ(panel()->alpha(), 1);
    EXPECT_TRUE(panel()->isOnRequestPasswordScreen());
    EXPECT_EQ(panel()->inputText(), "half a passw");
}

TEST_F(LoginPageTest, InputsTakeThirtyCharacters) {
    // One character more than fits: the 31st is dropped, and the first 30 stay.
    typeInto(0, std::string(31, 'a'));
    EXPECT_EQ(panel()->inputText(), std::string(30, 'a'));
}

TEST_F(LoginPageTest, FacebookStaysInReachUnderThePanel) {
    // Recording starts before the tap, and the reference shows the events that arrive later.
    const auto& requests = record(FacebookLoginEvent::LOGIN_TO_FACEBOOK);
    // The e-mail panel is still open here, so the button has to be reachable beneath it.
    tap(TessaroCopyConstants::LOGIN_WITH_FACEBOOK_BUTTON);
    EXPECT_THAT(requests, SizeIs(1));

    // Its refused account has no e-mail panel to show in.
    tap(TessaroCopyConstants::BUTTON_TEXT_CANCEL);
    settle();
    server().refuseLogin();
    server().refuseAccount();
    settle();
    // With the panel closed, the message appears by itself and needs an Okay of its own to go
    // away.
    EXPECT_TRUE(shows(Panel::USERNAME_NOT_UNIQUE));
    tap(TessaroCopyConstants::BUTTON_TEXT_OKAY);
    settle();
    EXPECT_FALSE(shows(Panel::USERNAME_NOT_UNIQUE));
}

}  // namespace
}  // namespace tessaro
