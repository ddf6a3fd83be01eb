/*
 * Plays a logged-in or offline player through the create-game screen and checks what is shown,
 * which events are sent and which calls reach the test server. The fixture's helpers build on one
 * another: a test starts the app, enters the screen, chooses a mode, and only then can tap what
 * that mode's box offers. Answers to a request are played by sending CreateGameEvent by hand, so
 * the request has to come first. settle() between steps lets the screen come to rest; where a
 * check follows a tap directly, the effect is expected at once.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/SendTessaroEmailEvent.h"
#include "app/views/menus/HomePage.h"
#include "support/app/AppFixture.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using namespace TessaroGameConstants;
using Copy = TessaroCopyConstants;

struct CreateGameTest : Test, support::AppFixture {
    // Expects the main menu to be showing, since the button it taps is there. Settling first lets
    // a test call it straight after startLoggedIn().
    void enterCreateGame() {
        settle();
        tap(Copy::HOME_PAGE_CREATE_GAME);
        settle();
    }

    void choose(std::string_view mode) {
        tap(mode);
        settle();
    }

    // Select-all and Backspace empty the field first, so it ends up with exactly the given text
    // even when it was prefilled; an empty text leaves it empty. A panel with a field must be
    // open, because the found field is dereferenced unchecked.
    void typeIntoPanel(std::string_view text) {
        tap(*find<MobileInputTextField>());
        pressKey(support::Key::SelectAll);
        pressKey(support::Key::Backspace);
        type(text);
    }

    // Chooses the friendly mode on every call, so it works from a fresh screen and from one where
    // that mode is already open. Whatever the submit brings up stays on screen, and the caller has
    // to dismiss it before calling again.
    void inviteByEmail(std::string_view address) {
        choose(Copy::CREATE_GAME_FRIENDLY_MODE_BUTTON_TEXT);
        tap(Copy::CREATE_GAME_INVITE_FRIENDLY_EMAIL_BUTTON_TEXT);
        settle();
        typeIntoPanel(address);
        tap(Copy::BUTTON_TEXT_SUBMIT);
        settle();
    }
};

TEST_F(CreateGameTest, AModeShowsItsBoxAndDimsTheOthers) {
    startLoggedIn();
    enterCreateGame();
    const auto page = find<HomePage>();
    EXPECT_EQ(page->currentPage(), HomePage::Screen::CreateGame);
    // Until a mode is chosen there is no box, and the main menu's own button must be gone.
    EXPECT_EQ(find<CreateGamePageInfoConfigPanel>(), nullptr);
    EXPECT_FALSE(shows(Copy::HOME_PAGE_CREATE_GAME));

    const auto scroller = findAll<platform::ScrollContainer>().back();
    const auto card = find<HeaderPlayerInfoView>();
    tap(Copy::CREATE_GAME_RANKED_MODE_BUTTON_TEXT);
    // Stops in the middle of the scroll. A position above 0 here and a greater one after settling
    // show that the screen glides to the box; a jump would give the same value twice.
    advance(std::chrono::milliseconds{250});
    const double halfway = scroller->verticalScrollPosition();
    settle();
    EXPECT_GT(scroller->verticalScrollPosition(), halfway);
    EXPECT_GT(halfway, 0);
    EXPECT_TRUE(shows(Copy::CREATE_GAME_RANKED_BUTTON_TEXT));
    // The scroll ends with the lower edge of the box on the lower edge of the stage, give or take
    // one unit.
    const auto box = find<CreateGamePageInfoConfigPanel>()->boundsIn(stage);
    EXPECT_NEAR(box.bottom(), stage.stageHeight(), 1);
    // The player card has slid under the header bar, leaving no seam below it; it comes back as the screen moves.
    EXPECT_TRUE(!card->visible() || card->boundsIn(stage).bottom() <= scroller->boundsIn(stage).y);
    // Pulls the content down by 300 units, from y 600 to 900, which brings the player card back.
    drag({320, 600}, {320, 900});
    settle();
    EXPECT_TRUE(card->visible());
    // Ranked is tapped a second time, so the dimming check also shows that repeating a choice does
    // not cancel it.
    choose(Copy::CREATE_GAME_RANKED_MODE_BUTTON_TEXT);
    // The lookup yields the object carrying the text, while the half alpha is set on its parent.
    EXPECT_EQ(find(Copy::CREATE_GAME_FRIENDLY_MODE_BUTTON_TEXT)->parent()->alpha(), 0.5);

    choose(Copy::CREATE_GAME_ADRENALINE_MODE_BUTTON_TEXT);
    // Changing the mode has to replace the ranked box; a second box beside it would make this two.
    EXPECT_THAT(findAll<CreateGamePageInfoConfigPanel>(), SizeIs(1));
    EXPECT_TRUE(shows(Copy::CREATE_GAME_ADRENALINE_BUTTON_TEXT));
    EXPECT_EQ(find(Copy::CREATE_GAME_RANKED_MODE_BUTTON_TEXT)->parent()->alpha(), 0.5);

    // The back key does not leave it; the header's Back does.
    send(PageEvent(PageEvent::BACK_PAGE));
    // Comparing with the pointer taken at the start shows that the same page object is still in
    // place, not a rebuilt one.
    EXPECT_EQ(find<HomePage>(), page);
    EXPECT_EQ(page->currentPage(), HomePage::Screen::CreateGame);
    tap(find<MainMenuHeader>()->backButton());
    EXPECT_EQ(page->currentPage(), HomePage::Screen::MainMenu);
    EXPECT_TRUE(shows(Copy::HOME_PAGE_CREATE_GAME));
}

TEST_F(CreateGameTest, EachStartButtonAsksForItsGame) {
    const struct {
        std::string_view mode, start, call;
    } cases[] = {
        {Copy::CREATE_GAME_FRIENDLY_MODE_BUTTON_TEXT, Copy::CREATE_GAME_FRIENDLY_BUTTON_TEXT, "friendlyGame, 0, , "},
        {Copy::CREATE_GAME_RANKED_MODE_BUTTON_TEXT, Copy::CREATE_GAME_RANKED_BUTTON_TEXT, "rankedMode, 5, , "},
        {Copy::CREATE_GAME_ADRENALINE_MODE_BUTTON_TEXT, Copy::CREATE_GAME_ADRENALINE_BUTTON_TEXT,
         "adrenalineMode, 10, , "},
    };
    for (const auto& [mode, start, call] : cases) {
        // The app is started anew for each case. ElementsAre(call) accepts a single createGame
        // call, so one left over from the previous mode would fail the next.
        startLoggedIn();
        enterCreateGame();
        choose(mode);
        tap(start);
        EXPECT_THAT(server().callsTo("createGame"), ElementsAre(call));
        EXPECT_TRUE(showsDial()) << start;
    }
}

TEST_F(CreateGameTest, AFacebookPlayerPicksAFriendWithoutADial) {
    startLoggedInWithFacebook();
    enterCreateGame();
    choose(Copy::CREATE_GAME_FRIENDLY_MODE_BUTTON_TEXT);
    // A smaller y is higher on the stage: Facebook is offered above email.
    const auto facebook = find(Copy::CREATE_GAME_INVITE_FRIENDLY_FACEBOOK_BUTTON_TEXT)->boundsIn(stage);
    EXPECT_LT(facebook.y, find(Copy::CREATE_GAME_INVITE_FRIENDLY_EMAIL_BUTTON_TEXT)->boundsIn(stage).y);
    // The friends page may wait for its list; the home page itself waits for nothing.
    const auto& starts = record(LoadingStatusEvent::START);
    // Both recordings are held by reference because they are read after the tap; a copy would stay
    // as it is now.
    const auto& invitations = record(CreateGameEvent::INVITE_WITH_FACEBOOK);
    std::size_t startsBeforeInvitation = 0;
    platform::Owner listening;
    // Notes how many START events had been sent at the moment of the invitation. A count taken
    // after the tap could not tell those of the home page from those the friends page may add.
    get<platform::EventDispatcher>().addEventListener(CreateGameEvent::INVITE_WITH_FACEBOOK, &listening,
                                                      [&] { startsBeforeInvitation = starts.size(); });
    tap(Copy::CREATE_GAME_INVITE_FRIENDLY_FACEBOOK_BUTTON_TEXT);
    EXPECT_THAT(invitations, SizeIs(1));
    EXPECT_EQ(startsBeforeInvitation, 0);
    EXPECT_EQ(currentPage(), PageEvent::FIND_FRIENDS_FACEBOOK_PAGE);
}

TEST_F(CreateGameTest, AMalformedAddressIsKeptForCorrection) {
    startLoggedIn();
    enterCreateGame();
    const auto& invitations = record(CreateGameEvent::INVITE_WITH_EMAIL);
    // Three refusals: nothing typed, an ending of five letters, and no @ at all.
    for (const auto* address : {"", "bob@example.abcde", "bob"}) {
        inviteByEmail(address);
        EXPECT_TRUE(shows(Copy::EMAIL_INPUT_INVALID_TEXT)) << address;
        EXPECT_EQ(find<MobileInputTextField>()->text(), address);
        // Okay closes the message and Cancel the entry panel beneath it, so the next round can
        // open a new one.
        tap(Copy::BUTTON_TEXT_OKAY);
        settle();
        tap(Copy::BUTTON_TEXT_CANCEL);
        settle();
    }
    EXPECT_THAT(invitations, IsEmpty());
}

TEST_F(CreateGameTest, AnAddressWithoutAnAccountIsOfferedAnInvitation) {
    startLoggedIn();
    enterCreateGame();
    inviteByEmail("Bob@Example.COM");
    EXPECT_THAT(server().callsTo("inviteViaEmail"), ElementsAre("friendlyGame, bob@example.com, 0"));
    EXPECT_TRUE(showsDial());

    // Plays the answer that the address belongs to no account; it ends the dial and brings up the
    // offer accepted below.
    send(CreateGameEvent(CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT));
    settle();
    EXPECT_FALSE(showsDial());
    tap(Copy::BUTTON_TEXT_OKAY);
    EXPECT_TRUE(shows(Copy::INVITE_EMAIL_SENT));
    ASSERT_THAT(server().callsTo("sendEmail"), SizeIs(1));
    EXPECT_THAT(server().callsTo("sendEmail")[0], StartsWith("bob@example.com, "));
    settle();
    tap(Copy::BUTTON_TEXT_OKAY);

    // With the link down, nothing can go, and the player is told so.
    server().disconnect();
    settle();
    // The friendly box is still open, so its email button can be tapped directly. The new panel
    // must not bring back the earlier address.
    tap(Copy::CREATE_GAME_INVITE_FRIENDLY_EMAIL_BUTTON_TEXT);
    settle();
    EXPECT_EQ(find<MobileInputTextField>()->text(), "");
    typeIntoPanel("bob@example.com");
    tap(Copy::BUTTON_TEXT_SUBMIT);
    send(CreateGameEvent(CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT));
    settle();
    tap(Copy::BUTTON_TEXT_OKAY);
    EXPECT_TRUE(shows(Copy::INVITE_EMAIL_NOT_SENT));
    // Still the one call from the first invitation, as recorded calls add up over the test.
    EXPECT_THAT(server().callsTo("sendEmail"), SizeIs(1));
}

TEST_F(CreateGameTest, RefusalsForCoinsShareOneMessage) {
    startLoggedIn();
    enterCreateGame();
    choose(Copy::CREATE_GAME_RANKED_MODE_BUTTON_TEXT);
    // The second round shows that a new request is answered like the first, and the count of one
    // panel that messages do not pile up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap(Copy::CREATE_GAME_RANKED_BUTTON_TEXT);
        send(CreateGameEvent(CreateGameEvent::CANT_AFFORD_GAME));
        settle();
        EXPECT_FALSE(showsDial());
        EXPECT_TRUE(shows(Copy::CANT_AFFORD_GAME));
        EXPECT_THAT(findAll<AutoTextPanel>(), SizeIs(1));
        tap(Copy::BUTTON_TEXT_OKAY);
        settle();
    }
    EXPECT_EQ(find<HomePage>()->currentPage(), HomePage::Screen::CreateGame);

    // An answer that no request asked for is not heard.
    send(CreateGameEvent(CreateGameEvent::CANT_AFFORD_GAME));
    settle();
    EXPECT_FALSE(shows(Copy::CANT_AFFORD_GAME));
}

TEST_F(CreateGameTest, PassAndPlayAsksForTwoNamesAlsoOffline) {
    startOffline();
    const auto& creations = record(CreateGameEvent::CREATE_GAME);
    // Offline this tap has no effect, and the main menu stays.
    tap(Copy::HOME_PAGE_CREATE_GAME);
    EXPECT_EQ(find<HomePage>()->currentPage(), HomePage::Screen::MainMenu);

    tap(Copy::HOME_PAGE_PASS_AND_PLAY);
    settle();
    EXPECT_TRUE(showsPart(Copy::PASS_AND_PLAY_PLAYER_ONE_NAME_ENTRY));
    EXPECT_EQ(find<MobileInputTextField>()->text(), "Ada");
    tap(Copy::BUTTON_TEXT_SUBMIT);
    EXPECT_TRUE(showsPart(Copy::PASS_AND_PLAY_PLAYER_TWO_NAME_ENTRY));
    // Cancelling at the second name drops the first one too: the next attempt begins with player
    // one again.
    tap(Copy::BUTTON_TEXT_CANCEL);
    settle();

    tap(Copy::HOME_PAGE_PASS_AND_PLAY);
    settle();
    EXPECT_TRUE(showsPart(Copy::PASS_AND_PLAY_PLAYER_ONE_NAME_ENTRY));
    typeIntoPanel("Ada L");
    tap(Copy::BUTTON_TEXT_SUBMIT);
    // The field for player two starts empty; the name just submitted is not carried over.
    EXPECT_EQ(find<MobileInputTextField>()->text(), "");
    // An empty second name is accepted and arrives as an empty friendInvitedID. The single
    // recorded event also shows that the cancelled attempt created nothing.
    tap(Copy::BUTTON_TEXT_SUBMIT);
    ASSERT_THAT(creations, SizeIs(1));
    EXPECT_EQ(creations[0].gameType, PASS_AND_PLAY_GAME);
    EXPECT_EQ(creations[0].friendInvitedID, "");
    EXPECT_EQ(creations[0].myName, "Ada L");
    EXPECT_EQ(currentPage(), PageEvent::GAME_PAGE);
}

}  // namespace
}  // namespace tessaro
