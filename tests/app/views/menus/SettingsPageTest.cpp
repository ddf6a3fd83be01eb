/*
 * Opens the settings page in the running app and checks the sound, the background colour, the
 * change of password and the ways out of the page. What a test does is followed beyond the screen:
 * into the events sent, the stored settings, the calls to the server and the links opened.
 * Starting the app a second time within a test stands for a restart, where stored settings must
 * return. The lower buttons lie outside the view at first, so some taps scroll before they land.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/BackgroundColourEvent.h"
#include "app/events/SoundSettingEvent.h"
#include "app/modules/pagecontroller/RouteEvent.h"
#include "app/services/IAppSettingService.h"
#include "app/services/IUserDetailsService.h"
#include "app/views/MainMenuHeader.h"
#include "app/views/generic/ColouredButton.h"
#include "app/views/textfields/MobileInputTextField.h"
#include "support/app/AppFixture.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using Copy = TessaroCopyConstants;

struct SettingsPageTest : Test, support::AppFixture {
    void openSettings() {
        send(RouteEvent(RouteEvent::START_ROUTE, PageEvent::SETTINGS_ROUTE));
        settle();
    }

    /// The colour keys of the four colour buttons, in their order.
    std::vector<std::string> colourSkins() const {
        // Lists "marked" or "-" for each colour button, so a fresh page gives marked, -, -, -. The
        // last place is Purple, and the third is Grey.
        std::vector<std::string> skins;
        for (const auto& button : findAll<ColouredButton>()) {
            // The colour buttons are told from the page's other coloured buttons by being lower
            // than nine tenths of the default height. A change to either height could silently
            // change which buttons are listed.
            if (button->height() < Button::DEFAULT_HEIGHT * 0.9) {
                skins.push_back(button->colour() == TessaroGameConstants::FRIENDLY_GAME ? "marked" : "-");
            }
        }
        return skins;
    }

    /// Scrolls to the end of the page first.
    void tapLow(std::string_view text) {
        turnWheel({320, 600}, 20);
        settle();
        tap(text);
    }

    void tapSettings() { tap(find<MainMenuHeader>()->settingsButton()); }

    // Adds to what the field holds and clears nothing, which the tests use to lengthen a password.
    // The password panel has to be open.
    void typePassword(std::string_view password) {
        tap(*find<MobileInputTextField>());
        type(password);
    }
};

TEST_F(SettingsPageTest, TheSoundAndTheColourSurviveARestart) {
    startLoggedIn();
    openSettings();
    EXPECT_THAT(colourSkins(), ElementsAre("marked", "-", "-", "-"));
    // Both recordings begin before the first change and go on through the restart below.
    const auto& colours = record(BackgroundColourEvent::CHANGE_COLOUR);
    const auto& sounds = record(SoundSettingEvent::CHANGE_SOUND_SETTING);

    tap("Sound  -  ON");
    // The mark has to move from the first button to the last, not appear on both.
    tapLow("Purple");
    EXPECT_THAT(colourSkins(), ElementsAre("-", "-", "-", "marked"));
    EXPECT_THAT(colours, ElementsAre(Field(&BackgroundColourEvent::colour, 0x654066U)));
    EXPECT_THAT(sounds, ElementsAre(Field(&SoundSettingEvent::soundSetting, false)));
    EXPECT_EQ(stage.sounds().masterVolume(), 0);
    EXPECT_TRUE(shows("Sound  -  OFF"));

    startLoggedIn();
    // Checked before the settings page opens: the stored sound setting must take effect at the
    // start, not when its button is built.
    EXPECT_EQ(stage.sounds().masterVolume(), 0);
    openSettings();
    EXPECT_THAT(colourSkins(), ElementsAre("-", "-", "-", "marked"));
    tap("Sound  -  OFF");
    EXPECT_TRUE(shows("Sound  -  ON"));
    // Drags the page up to bring the colour buttons into view. The sound must still be on
    // afterwards.
    drag({320, 800}, {320, 500});
    settle();
    EXPECT_EQ(stage.sounds().masterVolume(), 1);
    EXPECT_TRUE(get<IAppSettingService>().soundSetting());

    // The marked colour sends its colour again.
    tap("Purple");
    // One event is from before the restart and one from this tap.
    EXPECT_THAT(colours, SizeIs(2));
}

TEST_F(SettingsPageTest, AColourOutsideTheTableMarksNoButton) {
    startLoggedIn();
    // Set before the page opens, so that the page finds a colour that none of its buttons stands
    // for.
    get<IAppSettingService>().setCurrentColour(0x123456);
    openSettings();
    EXPECT_THAT(colourSkins(), ElementsAre("-", "-", "-", "-"));
    tap("Grey");
    EXPECT_THAT(colourSkins(), ElementsAre("-", "-", "marked", "-"));
    // A tap gets out of the unknown colour and stores the one that belongs to Grey.
    EXPECT_EQ(get<IAppSettingService>().currentColour(), 0x143D4FU);
}

TEST_F(SettingsPageTest, APasswordOfFourCharactersIsSentHiddenAndNotKeptForTheNextOpening) {
    startLoggedIn();
    openSettings();
    tap("Change password");
    settle();
    // Three characters, one too few. The text stays in the field after the refusal.
    typePassword("abc");
    tap("Submit");
    settle();
    EXPECT_THAT(server().callsTo("changePassword"), IsEmpty());
    EXPECT_TRUE(showsPart("at least 4 characters"));
    // The typing has ended, and what the field shows is not the password.
    EXPECT_FALSE(showsPart("abc"));

    // Spaces count.
    typePassword(" ");
    // The blank was added to the "abc" still in the field, so the password is now "abc " with four
    // characters, and it is sent untrimmed.
    tap("Submit");
    settle();
    EXPECT_THAT(server().callsTo("changePassword"), ElementsAre("abc "));
    EXPECT_EQ(get<IUserDetailsService>().password(), "abc ");
    EXPECT_TRUE(shows(Copy::CHANGE_PASSWORD_SUCCESS_MESSAGE));
    EXPECT_FALSE(showsDial());

    tap("Okay");
    settle();
    tap("Change password");
    settle();
    // After a success the panel must come back empty, and further down the same is asked after
    // Cancel.
    EXPECT_EQ(find<MobileInputTextField>()->text(), "");
    typePassword("never sent");
    tap("Cancel");
    settle();
    // The note about the length, shown by the first try, must not wait in the panel either.
    EXPECT_FALSE(showsPart("at least 4 characters"));
    tap("Change password");
    settle();
    EXPECT_EQ(find<MobileInputTextField>()->text(), "");
}

TEST_F(SettingsPageTest, OfflineAPasswordIsNotSentNorStoredAndTheFailureIsReported) {
    startOffline();
    openSettings();
    tap("Change password");
    settle();
    // Four blanks satisfy the length rule, so what keeps the password from being sent is the
    // missing connection.
    typePassword("    ");
    // Enter submits like the Submit button.
    pressKey(support::Key::Enter);
    settle();
    EXPECT_THAT(server().callsTo("changePassword"), IsEmpty());
    // The stored password must stay the old one, since the server never heard of the new one.
    EXPECT_EQ(get<IUserDetailsService>().password(), PASSWORD);
    EXPECT_TRUE(shows(Copy::CHANGE_PASSWORD_FAILED_MESSAGE));
    EXPECT_FALSE(showsDial());
}

TEST_F(SettingsPageTest, AFacebookPlayerHasNoPasswordToChange) {
    startLoggedInWithFacebook();
    openSettings();
    EXPECT_FALSE(shows(Copy::CHANGE_PASSWORD_BUTTON_COPY));
    const double logOut = centreOf(*find(Copy::LOG_OUT_BUTTON_COPY)).y;
    const double sound = centreOf(*find("Sound  -  ON")).y;
    // The button left out may not leave a gap: the sound button follows the log out button at 1.1
    // button heights.
    EXPECT_NEAR(sound - logOut, 1.1 * Button::DEFAULT_HEIGHT, 1);
}

TEST_F(SettingsPageTest, TheButtonsLeadToTheCreditsTheLinksTheLoginAndBackHome) {
    startLoggedIn();
    openSettings();
    tapLow(Copy::VISIT_WEBSITE_BUTTON_COPY);
    // Needs no scrolling of its own, because the tap before has already moved the page to its end.
    tap(Copy::FEEDBACK_BUTTON_COPY);
    EXPECT_THAT(links.opened, ElementsAre(Copy::TESSARO_WEBSITE_URL, Copy::FEEDBACK_EMAIL));
    EXPECT_THAT(Copy::FEEDBACK_EMAIL, EndsWith("?Subject=Tessaro%20feedback"));

    tapLow(Copy::CREDITS_BUTTON_COPY);
    settle();
    EXPECT_EQ(currentPage(), PageEvent::CREDITS_PAGE.text());
    EXPECT_TRUE(showsPart("volunteer testers"));
    tap("Back");
    EXPECT_EQ(currentPage(), PageEvent::SETTINGS_PAGE.text());
    // The credits are opened twice because two ways lead back to the settings: the Back button and
    // the header's settings button.
    tapLow(Copy::CREDITS_BUTTON_COPY);
    tapSettings();
    EXPECT_EQ(currentPage(), PageEvent::SETTINGS_PAGE.text());

    // On the settings page itself the same header button leads home.
    tapSettings();
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE.text());
    openSettings();
    tap("Back");
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE.text());

    openSettings();
    tap(Copy::LOG_OUT_BUTTON_COPY);
    settle();
    EXPECT_EQ(currentPage(), PageEvent::LOGIN_PAGE.text());
    EXPECT_THAT(server().callsTo("logout"), SizeIs(1));
}

}  // namespace
}  // namespace tessaro
