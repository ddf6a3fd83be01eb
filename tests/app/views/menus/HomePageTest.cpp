/*
 * Tests the main menu of the home page: the sections of games, the buttons around them, and how
 * the page deals with lists from the server, refusals and a missing connection. A typical test
 * starts the app, has the server send a list, lets the page settle and then reads entries, labels
 * and positions from the stage. Entries are looked up by game ID, and menu buttons through
 * menuButton(), because their texts can coincide. Calls recorded by the server and recorded events
 * show what the page asked for.
 */
#include "app/views/menus/HomePage.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/FacebookPostEvent.h"
#include "app/events/GameListEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "support/app/AppFixture.h"
#include "support/app/GameRecords.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using namespace TessaroGameConstants;
using support::listedGame;
using Copy = TessaroCopyConstants;

struct HomePageTest : Test, support::AppFixture {
    // Deliberately not in display order: the page has to turn this into local, mine, theirs, prep,
    // over. "prep" has no opponent, so its label falls back to "Preparing".
    std::vector<GameVO> someGames() const {
        return {
            listedGame("over", GAMESTATE_OVER, RANKED_GAME, false, "Ann"),
            listedGame("theirs", GAMESTATE_PLAYING, FRIENDLY_GAME, false, "Bob"),
            listedGame("prep", GAMESTATE_PREPARING, ADRENALINE_GAME),
            listedGame("mine", GAMESTATE_PLAYING, RANKED_GAME, true, "Cy"),
            listedGame("local", GAMESTATE_PLAYING, PASS_AND_PLAY_GAME, true, "Eve"),
        };
    }

    // The app has to be started before the server can send anything. After settling, the list is
    // drawn, even if it came too early to be shown at once.
    void startWithGames(const std::vector<GameVO>& games) {
        startLoggedIn();
        server().listGames(games);
        settle();
    }

    /// The game entries, top to bottom.
    std::vector<std::shared_ptr<GameButton>> entries() const { return findAll<GameButton>(); }

    std::vector<std::string> labels() const {
        std::vector<std::string> found;
        for (const auto& entry : entries()) {
            found.push_back(entry->label().text());
        }
        return found;
    }

    /// A button of the menu; some have the text of a game entry.
    std::shared_ptr<Button> menuButton(std::string_view text) const {
        // findAll<Button>() also returns the game entries, since GameButton is a Button; the cast
        // sorts them out. Null means there is no such button, which some tests expect and others
        // rule out by dereferencing the result.
        for (const auto& button : findAll<Button>()) {
            if (button->text() == text && !std::dynamic_pointer_cast<GameButton>(button)) {
                return button;
            }
        }
        return nullptr;
    }

    /// Scrolls the menu until the object is in view, and taps it.
    void tapInMenu(const platform::DisplayObject& object) {
        // Scrolls downward only, so an object above the visible part is not brought back. Bounds
        // are read anew after each settled notch, and the limit of 100 ends the loop if the menu
        // can go no further.
        for (int notch = 0; notch < 100 && object.boundsIn(stage).bottom() > stage.stageHeight(); ++notch) {
            turnWheel({320, 600}, 1);
            settle();
        }
        tap(object);
    }
    void tapInMenu(std::string_view textOrName) { tapInMenu(*find(textOrName)); }

    // Stage coordinates grow downward, so a smaller result is higher up. They take the scroll
    // position into account; compare only values taken without scrolling in between.
    double topOf(std::string_view textOrName) const { return find(textOrName)->boundsIn(stage).y; }
};

TEST_F(HomePageTest, ListsTheGamesInSectionsInTheirOrder) {
    startLoggedIn();
    EXPECT_TRUE(shows(Copy::HOME_PAGE_LOADING_GAMES));
    EXPECT_THAT(server().callsTo("requestFullGameList"), SizeIs(1));
    server().listGames(someGames());
    settle();

    EXPECT_THAT(labels(), ElementsAre("Pass & Play", "Cy", "Bob", "Preparing", "Ann"));
    EXPECT_FALSE(shows(Copy::HOME_PAGE_LOADING_GAMES));
    // "local" was listed as the player's turn, yet a pass-and-play entry is not marked so.
    EXPECT_FALSE(entries().at(0)->isMyTurn());
    EXPECT_TRUE(entries().at(1)->isMyTurn());
    const std::string_view titles[] = {Copy::HOME_PAGE_CURRENT_GAMES, Copy::HOME_PAGE_PREPARING_GAMES,
                                       Copy::HOME_PAGE_FINISHED_GAMES};
    // Runs parallel to the titles: each ID is the topmost entry under the title of the same index.
    // A title must lie above its own first entry and below the first entry of the previous
    // section.
    const std::string_view firstEntries[] = {"local", "prep", "over"};
    for (std::size_t index = 0; index < std::size(titles); ++index) {
        const double entryTop = topOf(firstEntries[index]);
        EXPECT_LT(topOf(titles[index]), entryTop);
        if (index > 0) {
            EXPECT_GT(topOf(titles[index]), topOf(firstEntries[index - 1]));
        }
    }
    EXPECT_THAT(server().callsTo("continueListeningForGameListUpdates"), SizeIs(1));
}

TEST_F(HomePageTest, AnEmptyListLeavesNoGapInTheMenu) {
    startWithGames({});
    EXPECT_FALSE(shows(Copy::HOME_PAGE_LOADING_GAMES));
    EXPECT_FALSE(shows(Copy::HOME_PAGE_CURRENT_GAMES));
    const auto passAndPlay = menuButton(Copy::HOME_PAGE_PASS_AND_PLAY)->boundsIn(stage);
    // The usual distance between neighbouring buttons is 10, so nothing of the empty game sections
    // may remain between these two.
    EXPECT_NEAR(menuButton(Copy::HOME_PAGE_HOW_TO_PLAY)->boundsIn(stage).y - passAndPlay.bottom(), 10, 1);
}

TEST_F(HomePageTest, AnEarlyListIsDrawnLaterAndTheLatestWins) {
    startLoggedIn();
    // Two lists arrive at 200 ms. At 600 ms the page still shows its loading text, and by 700 ms
    // it has drawn only the second list: an early list is held back, and a newer one replaces it.
    advance(200ms);
    server().listGames({listedGame("1", GAMESTATE_PLAYING, FRIENDLY_GAME, false, "Bob")});
    server().listGames({listedGame("2", GAMESTATE_PLAYING, FRIENDLY_GAME, false, "Cy")});
    advance(400ms);
    EXPECT_TRUE(shows(Copy::HOME_PAGE_LOADING_GAMES));
    advance(100ms);
    EXPECT_THAT(labels(), ElementsAre("Cy"));

    // Well after that first wait, a list is drawn at once, without any time passing.
    advance(1s);
    server().listGames({listedGame("3", GAMESTATE_PLAYING, FRIENDLY_GAME, false, "Di")});
    EXPECT_THAT(labels(), ElementsAre("Di"));
}

TEST_F(HomePageTest, ATappedGameIsJoinedAndARefusalForCoinsIsShown) {
    startWithGames(someGames());
    tapInMenu("theirs");
    EXPECT_THAT(server().callsTo("joinGame"), ElementsAre("theirs"));
    EXPECT_TRUE(showsDial());

    // The refusal has to end the dial begun by the join as well as show the message.
    send(CreateGameEvent(CreateGameEvent::CANT_AFFORD_GAME));
    settle();
    EXPECT_FALSE(showsDial());
    EXPECT_TRUE(shows(Copy::CANT_AFFORD_GAME));
    tap(Copy::BUTTON_TEXT_OKAY);
    settle();
    EXPECT_FALSE(shows(Copy::CANT_AFFORD_GAME));
}

TEST_F(HomePageTest, AGameOnTheDeviceOpensOffline) {
    startOffline();
    // Creates a game that lives on the device, with no server involved. Leaving the room and going
    // back then returns to a menu that lists it.
    send(CreateGameEvent(CreateGameEvent::CREATE_GAME, PASS_AND_PLAY_GAME, 0, "Eve", "Ada"));
    ASSERT_EQ(currentPage(), PageEvent::GAME_PAGE);
    send(JoinOrLeaveRoomEvent(JoinOrLeaveRoomEvent::LEAVE_ROOM));
    send(PageEvent(PageEvent::BACK_PAGE));
    settle();
    ASSERT_THAT(labels(), ElementsAre(Copy::HOME_PAGE_PASS_AND_PLAY_GAME));

    // The page goes while its entry is still being tapped.
    tapInMenu(*entries().front());
    EXPECT_EQ(currentPage(), PageEvent::GAME_PAGE);
    EXPECT_EQ(find<HomePage>(), nullptr);
}

TEST_F(HomePageTest, AFinishedGameIsDeletedOnceConfirmed) {
    startWithGames(someGames());
    // A delete button is named "delete__" followed by the game ID; the playing game has none.
    EXPECT_THAT(findAll<Button>(), Contains(Pointee(Property(&Button::name, "delete__over"))));
    EXPECT_EQ(find("delete__theirs"), nullptr);
    // Clears the list request made at the start, so the count of one further down can only be the
    // request that follows the deletion.
    server().forgetCalls();

    tapInMenu("delete__over");
    settle();
    EXPECT_TRUE(showsPart("remove this completed game"));
    tap(Copy::BUTTON_TEXT_CANCEL);
    settle();
    EXPECT_THAT(server().callsTo("dismissGame"), IsEmpty());

    tapInMenu("delete__over");
    settle();
    tap(Copy::BUTTON_TEXT_OKAY);
    EXPECT_THAT(server().callsTo("dismissGame"), ElementsAre("over"));
    EXPECT_THAT(server().callsTo("requestFullGameList"), SizeIs(1));
    settle();
    EXPECT_FALSE(showsPart("remove this completed game"));
}

TEST_F(HomePageTest, LongAndForeignNamesFitTheirEntries) {
    // Twelve W and nine M are the widest names that just meet the limits of 12 and 9 characters,
    // so they have to fit uncut. The Greek name has 18 characters and is shortened.
    startWithGames({
        listedGame("1", GAMESTATE_PLAYING, RANKED_GAME, true, "WWWWWWWWWWWW"),
        listedGame("2", GAMESTATE_OVER, FRIENDLY_GAME, true, "MMMMMMMMM"),
        listedGame("3", GAMESTATE_PLAYING, FRIENDLY_GAME, false, "Αλέξανδρος ο Μέγας"),
        listedGame("4", GAMESTATE_PLAYING, ADRENALINE_GAME, false, "ابن بطوطة"),
    });
    for (const auto& entry : entries()) {
        const platform::TextField& label = entry->label();
        const platform::Rectangle text = label.textBounds();
        // Less than two font sizes in height means the label has stayed on one line.
        EXPECT_LT(text.height, 2 * label.fontSize()) << label.text();
        // textBounds() is relative to the label, so the label's own place on the stage is added
        // before comparing with the icons.
        EXPECT_GT(label.boundsIn(stage).x + text.x, entry->gameIcon().boundsIn(stage).right()) << label.text();
        if (entry->isMyTurn()) {
            EXPECT_LT(label.boundsIn(stage).x + text.right(), entry->isMyTurnIcon().boundsIn(stage).x) << label.text();
        }
    }
    EXPECT_THAT(labels(), Contains(EndsWith("...")));
}

TEST_F(HomePageTest, FiftyGamesScrollToTheEndOfTheMenu) {
    std::vector<GameVO> games;
    for (int index = 0; index < 50; ++index) {
        // Every third game is over, from 0 to 48, which makes 17 finished and 33 playing, so the
        // entries fill more than one section.
        games.push_back(listedGame(std::to_string(index), index % 3 == 0 ? GAMESTATE_OVER : GAMESTATE_PLAYING,
                                   FRIENDLY_GAME, index % 2 == 0, "Player " + std::to_string(index)));
    }
    startWithGames(games);
    ASSERT_THAT(entries(), SizeIs(50));
    const auto last = menuButton(Copy::HOME_PAGE_BUTTONS_GUIDE);
    EXPECT_GT(last->boundsIn(stage).y, stage.stageHeight());
    // Far more notches than the menu is long. The last button must then rest in the lower half of
    // the stage, more than 5 above its edge: the end is reachable and not overshot.
    turnWheel({320, 600}, 200);
    settle();
    EXPECT_LT(last->boundsIn(stage).bottom(), stage.stageHeight() - 5);
    EXPECT_GT(last->boundsIn(stage).y, stage.stageHeight() / 2);
}

TEST_F(HomePageTest, MenuButtonsLeadWhereTheySay) {
    // The share button exists only for a player logged in with Facebook.
    startLoggedInWithFacebook();
    const auto& posts = record(FacebookPostEvent::POST_TO_FACEBOOK);
    tapInMenu(Copy::HOME_PAGE_SHARE_BUTTON);
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_EQ(posts[0].message, Copy::GENERIC_FACEBOOK_SHARE_MESSAGE);

    for (const auto* help : {Copy::HOME_PAGE_HOW_TO_PLAY, Copy::HOME_PAGE_ABOUT_TESSARO, Copy::HOME_PAGE_HANDS_GUIDE,
                             Copy::HOME_PAGE_BUTTONS_GUIDE}) {
        tapInMenu(*menuButton(help));
        settle();
        const auto panel = find<BasePanel>();
        ASSERT_NE(panel, nullptr) << help;
        EXPECT_EQ(panel->y(), find<MainMenuHeader>()->y()) << help;
        tap(Copy::BUTTON_TEXT_OKAY);
        settle();
        EXPECT_EQ(find<BasePanel>(), nullptr) << help;
        tapInMenu(*menuButton(help));
        settle();
        // The local pointer keeps the first panel alive, so its address cannot be reused; equality
        // means that the page shows the same panel again.
        EXPECT_EQ(find<BasePanel>(), panel) << help;
        tap(Copy::BUTTON_TEXT_OKAY);
        settle();
    }

    // Comes last because it leaves the home page.
    tapInMenu(*menuButton(Copy::HOME_PAGE_STATS_BUTTON));
    EXPECT_EQ(currentPage(), PageEvent::STATS_PAGE);
}

TEST_F(HomePageTest, ThePlayerWithoutFacebookHasNoShareButton) {
    startWithGames({});
    EXPECT_EQ(menuButton(Copy::HOME_PAGE_SHARE_BUTTON), nullptr);
    const auto stats = menuButton(Copy::HOME_PAGE_STATS_BUTTON)->boundsIn(stage);
    // The buttons close up to the normal distance of 10 where the share button would be.
    EXPECT_NEAR(menuButton(Copy::HOME_PAGE_ABOUT_TESSARO)->boundsIn(stage).y - stats.bottom(), 10, 1);
    tap(find<MainMenuHeader>()->settingsButton());
    EXPECT_EQ(currentPage(), PageEvent::SETTINGS_PAGE);
}

TEST_F(HomePageTest, OfflineOnlyTheDeviceGamesWork) {
    startOffline();
    // Recording begins after the start, so only what is sent from here on counts.
    const auto& listens = record(GameListEvent::LISTEN_FOR_UPDATES_TO_INDIVIDUAL_GAMES);
    const auto& reconnects = record(ConnectionServiceEvent::RECONNECT);
    settle();
    EXPECT_LT(menuButton(Copy::HOME_PAGE_RECONNECT)->y(), menuButton(Copy::HOME_PAGE_CREATE_GAME)->y());

    for (const auto* dimmed :
         {Copy::HOME_PAGE_CREATE_GAME, Copy::HOME_PAGE_HOW_TO_PLAY, Copy::HOME_PAGE_STATS_BUTTON,
          Copy::HOME_PAGE_ABOUT_TESSARO, Copy::HOME_PAGE_HANDS_GUIDE, Copy::HOME_PAGE_BUTTONS_GUIDE}) {
        const auto button = menuButton(dimmed);
        EXPECT_EQ(button->alpha(), 0.5) << dimmed;
        // A dimmed button still receives the tap but must open nothing; the checks after the loop
        // confirm that neither the page nor its screen has changed.
        tap(*button);
        settle();
        EXPECT_EQ(find<BasePanel>(), nullptr) << dimmed;
    }
    // The pointer from find() is gone after this line, so the reference holds only while the
    // header stays on the stage.
    Button& settings = find<MainMenuHeader>()->settingsButton();
    EXPECT_EQ(settings.alpha(), 0.5);
    tap(settings);
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE);
    EXPECT_EQ(find<HomePage>()->currentPage(), HomePage::Screen::MainMenu);
    EXPECT_THAT(listens, IsEmpty());

    tap(*menuButton(Copy::HOME_PAGE_RECONNECT));
    EXPECT_THAT(reconnects, SizeIs(1));
}

TEST_F(HomePageTest, TheServiceListensForChangesOnlyWhileTheMenuShows) {
    startWithGames(someGames());
    advance(1s);
    // Leaving the menu for the create-game screen is enough to stop listening, although the home
    // page itself remains.
    tap(Copy::HOME_PAGE_CREATE_GAME);
    EXPECT_THAT(server().callsTo("stopListeningForGameListUpdates"), SizeIs(1));

    // A list that comes meanwhile is dropped, and the menu asks for it again once it is back.
    server().listGames({});
    tap(find<MainMenuHeader>()->backButton());
    // Still five entries, although an empty list came in the meantime. The second request is the
    // one made on return; the first was made at the start.
    EXPECT_THAT(labels(), SizeIs(5));
    EXPECT_THAT(server().callsTo("requestFullGameList"), SizeIs(2));
    // The same empty list now counts, and clears the entries at once.
    server().listGames({});
    EXPECT_THAT(labels(), IsEmpty());

    // Going to another page stops the listening that the return to the menu had resumed, hence the
    // second call.
    send(PageEvent(PageEvent::STATS_PAGE));
    EXPECT_THAT(server().callsTo("stopListeningForGameListUpdates"), SizeIs(2));
}

}  // namespace
}  // namespace tessaro
