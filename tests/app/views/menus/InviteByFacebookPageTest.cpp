/*
 * Drives the friends page of the running app against a scripted Facebook and game server, and
 * checks what the player sees and what the two fakes are asked. A usual run logs in with two
 * Facebook replies, opens the page by its route, then answers the friend list and the server's
 * check of who plays. That order matters, since the page waits with its wheel turning until both
 * answers are in. From there the tests tap rows and send the game events that a server's refusal
 * would cause. A last fixture without the fake Facebook covers the list that needs no waiting.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/modules/pagecontroller/RouteEvent.h"
#include "app/views/MainMenuHeader.h"
#include "platform/controls/GroupedList.h"
#include "platform/runtime/Text.h"
#include "support/app/AppFixture.h"
#include "support/app/FakeExtensions.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using Copy = TessaroCopyConstants;
using platform::StoredValue;

struct Friend {
    std::string name;
    std::string id;
    bool plays = false;
};

struct Phone {
    // The tests script this fake through reply() and read back what the app asked of it from
    // calls.
    support::FakeFacebook facebook;
};

// Phone stands before AppFixture in the base list, so the fake is built first and destroyed last,
// and the address stored in the environment outlives the app that uses it.
struct InviteByFacebookPageTest : Test, Phone, support::AppFixture {
    InviteByFacebookPageTest() { environment.extensions.facebook = &facebook; }

    void startWithFacebook() {
        // The session has to be there before the login starts. The two replies then follow in the
        // order of the requests: first the player's own record, then an empty list.
        facebook.hasSession = true;
        startLoggedIn();
        facebook.reply(StoredValue::record({{"id", "1815"}, {"first_name", "Ada"}}));
        facebook.reply(StoredValue::record({{"data", StoredValue::list({})}}));
    }

    void openPage() {
        send(RouteEvent(RouteEvent::START_ROUTE, PageEvent::FIND_FRIENDS_FB_ROUTE));
        settle();
    }

    /// As Facebook and the game server tell them.
    void answerWith(const std::vector<Friend>& friends) {
        // Both lists are filled in step, because the server's answers carry no ids and belong to
        // the friends by position. Ann with true and Bob with false give two records and the
        // answers "true", "false".
        std::vector<StoredValue> records;
        std::vector<std::string> plays;
        for (const auto& entry : friends) {
            records.push_back(StoredValue::record({{"id", entry.id}, {"name", entry.name}}));
            plays.emplace_back(entry.plays ? "true" : "false");
        }
        // Facebook's list goes first, as the server's check is about the friends in it.
        facebook.reply(StoredValue::record({{"data", StoredValue::list(records)}}));
        server().answerFriendsCheck(plays);
        settle();
    }

    void showFriends(const std::vector<Friend>& friends) {
        startWithFacebook();
        openPage();
        answerWith(friends);
    }

    /// Each group as its header, a colon and its rows' first lines.
    [[nodiscard]] std::vector<std::string> groups() const {
        // Needs the list on the stage, as the result of find is used at once. A group B with the
        // rows Bob and bob reads "B: Bob, bob", and a group without rows keeps its colon and
        // blank, as in "Other Facebook Friends: ".
        std::vector<std::string> texts;
        for (const auto& group : find<platform::GroupedList>()->groups()) {
            std::vector<std::string> names;
            for (const auto& item : group.items) {
                names.push_back(platform::split(item.text, "\n").front());
            }
            texts.push_back(group.header + ": " + platform::join(names, ", "));
        }
        return texts;
    }

    [[nodiscard]] std::size_t dialogs() const {
        // Counts the dialogs asked for since the fixture began, not those still open, so a closed
        // dialog stays in the number.
        return std::ranges::count_if(facebook.calls, [](const auto& call) { return call.starts_with("feed"); });
    }
};

TEST_F(InviteByFacebookPageTest, FriendsWhoPlayComeFirstAndTheOthersAreGroupedByInitial) {
    // The order ignores case: by plain character codes Zoe would come before adam. Initials are
    // raised for the header, so émile stands under É, and a digit makes a group of its own. A
    // friend without a name gets no row, which is why the last case lists four friends and expects
    // three. The heading for the others is itself a group without rows, and it is missing when all
    // friends play.
    const struct {
        const char* description;
        std::vector<Friend> friends;
        std::vector<std::string> groups;
    } cases[] = {
        {"no friends", {}, {}},
        {"only players", {{"Zoe", "1", true}, {"adam", "2", true}}, {"Tessaro Friends: adam, Zoe"}},
        {"no players",
         {{"bob", "30", false}, {"Bob", "4", false}, {"Carl", "5", false}, {"3D", "6", false}, {"émile", "7", false}},
         {"Other Facebook Friends: ", "3: 3D", "B: Bob, bob", "C: Carl", "É: émile"}},
        {"both, nameless and non-Latin",
         {{"Ωμέγα", "1", false}, {"", "2", false}, {"Ann", "3", true}, {"Ärger", "4", false}},
         {"Tessaro Friends: Ann", "Other Facebook Friends: ", "Ä: Ärger", "Ω: Ωμέγα"}},
    };
    // The cases share one fixture, and showFriends logs in and opens the page again for each, so
    // nothing of the list before may remain.
    for (const auto& [description, friends, expected] : cases) {
        showFriends(friends);
        EXPECT_THAT(groups(), ElementsAreArray(expected)) << description;
        // An empty list has to stop the wheel as well, which the first case covers.
        EXPECT_FALSE(showsDial()) << description;
    }
}

TEST_F(InviteByFacebookPageTest, ATapOnAPlayerAsksForAGameAgainAfterARefusalForLackOfCoins) {
    showFriends({{"Ann", "3", true}});
    tap("Ann");
    // The third value is the friend's id as Facebook gave it.
    EXPECT_THAT(server().callsTo("createGame"), ElementsAre("friendlyGame, 0, 3, "));
    EXPECT_TRUE(showsDial());

    // The event stands in for the server's refusal, which takes the wheel away and brings up the
    // message.
    send(CreateGameEvent(CreateGameEvent::CANT_AFFORD_GAME));
    settle();
    EXPECT_FALSE(showsDial());
    EXPECT_TRUE(shows(Copy::CANT_AFFORD_GAME));
    tap("Okay");
    settle();
    EXPECT_FALSE(shows(Copy::CANT_AFFORD_GAME));

    // The refusal must leave the row ready for another tap, so a second request goes out for the
    // same friend.
    tap("Ann");
    EXPECT_THAT(server().callsTo("createGame"), SizeIs(2));
}

TEST_F(InviteByFacebookPageTest, ATapOnAnyOtherFriendInvitesThemAndCanBeRepeatedOnceTheDialogHasClosed) {
    showFriends({{"Bob", "4", false}});
    // Taken after the page is filled, so that whatever login and loading have recorded is left out
    // of the comparison.
    const auto calls = facebook.calls.size();
    tap("Bob");
    ASSERT_EQ(facebook.calls.size(), calls + 1);
    EXPECT_THAT(facebook.calls.back(), HasSubstr("to=4"));
    EXPECT_THAT(facebook.calls.back(), HasSubstr(Copy::INVITE_FRIEND_FB_MESSAGE_COPY));
    // The first dialog has had no reply yet, so this tap must not open another.
    tap("Bob");
    EXPECT_EQ(dialogs(), 1);

    // Even an empty reply ends the dialog, and the row can be tapped again.
    facebook.reply(StoredValue::record({}));
    tap("Bob");
    EXPECT_EQ(dialogs(), 2);
}

TEST_F(InviteByFacebookPageTest, AFriendWithoutAnAccountCanStillBeInvited) {
    showFriends({{"Ann", "3", true}});
    // "Okay" merely closes the message, while "Invite" goes on to the Facebook dialog. "Okay" has
    // to come first, because the check for no dialogs inside the loop would fail in a round after
    // "Invite".
    for (const char* choice : {"Okay", "Invite"}) {
        tap("Ann");
        send(CreateGameEvent(CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT));
        settle();
        EXPECT_FALSE(showsDial());
        EXPECT_TRUE(showsPart("no longer has a Tessaro Account"));
        EXPECT_EQ(dialogs(), 0);
        tap(choice);
        settle();
        EXPECT_FALSE(showsPart("no longer has a Tessaro Account"));
    }
    // Two rounds give one dialog, from "Invite", but two game requests, since both taps on Ann
    // first ask for a game.
    EXPECT_EQ(dialogs(), 1);
    EXPECT_THAT(facebook.calls.back(), HasSubstr("to=3"));
    EXPECT_THAT(server().callsTo("createGame"), SizeIs(2));
}

TEST_F(InviteByFacebookPageTest, WhileTheFriendsLoadTheHeaderWorksAndAFailureEndsTheWheel) {
    startWithFacebook();
    openPage();
    // Neither Facebook nor the server has answered, so the wheel is still there although openPage
    // has settled.
    EXPECT_TRUE(showsDial());
    tap(find<MainMenuHeader>()->settingsButton());
    EXPECT_EQ(currentPage(), PageEvent::SETTINGS_PAGE.text());

    // The page was left while loading, and opening it again must start a load that can fail in its
    // turn.
    openPage();
    send(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    EXPECT_FALSE(showsDial());
    // A list that comes all the same is shown.
    answerWith({{"Ann", "3", true}});
    EXPECT_TRUE(shows("Ann"));
    tap("Back");
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE.text());

    // Opened a third time, now to see that a lost link stops the wheel just as the failure event
    // does.
    openPage();
    server().loseLink();
    EXPECT_FALSE(showsDial());
}

TEST_F(InviteByFacebookPageTest, FiveHundredFriendsAndUnrulyNamesScrollOnOneLineEach) {
    std::vector<Friend> friends;
    for (int index = 0; index < 500; ++index) {
        // The names run from "Friend 1000" to "Friend 1499", all of one length, and the indices 0,
        // 7, 14 up to 497 make 72 players.
        friends.push_back({"Friend " + std::to_string(1000 + index), std::to_string(index), index % 7 == 0});
    }
    // The line feed should become a blank. Were it kept, groups() would cut the row at its first
    // line and give "A: Ann".
    friends.push_back({"Ann\nBell", "900", false});
    // A very wide name whose initial sorts it to the end of the list, so reaching it needs the
    // full scroll.
    friends.push_back({std::string(60, 'W'), "901", false});
    showFriends(friends);

    const auto list = find<platform::GroupedList>();
    EXPECT_THAT(groups(), Contains("A: Ann Bell"));
    // There are 502 friends but fewer than 40 text fields, so the list may not build a field for
    // each row.
    EXPECT_LT(findAll<platform::TextField>(*list).size(), 40U);
    for (const auto& field : findAll<platform::TextField>(*list)) {
        // A name that wrapped onto a second line would be taller than its field.
        EXPECT_LE(field->textBounds().height, field->height()) << field->text();
    }

    // Far enough for the whole list, which the comparison with the greatest position confirms.
    turnWheel({320, 600}, 2000);
    settle();
    EXPECT_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
    EXPECT_TRUE(shows(std::string(60, 'W')));
    tap(std::string(60, 'W'));
    // A row reached by scrolling must still stand for its own friend, here the one with id 901.
    EXPECT_THAT(facebook.calls.back(), HasSubstr("to=901"));
}

// Leaves out Phone, so this fixture puts no fake Facebook into the environment.
struct DesktopFriendsPageTest : Test, support::AppFixture {};

TEST_F(DesktopFriendsPageTest, AListThatArrivesAsThePageOpensIsShown) {
    // Offline the friends are not checked with the server, so the list comes back at once.
    startOffline();
    send(RouteEvent(RouteEvent::START_ROUTE, PageEvent::FIND_FRIENDS_FB_ROUTE));
    settle();
    EXPECT_FALSE(showsDial());
    // The test has given no reply at all, so the name comes from the list that the app has by
    // itself.
    EXPECT_TRUE(shows("Queen of Hearts"));
}

}  // namespace
}  // namespace tessaro
