/*
 * Drives the Facebook sign-in, the friend list and posting with a fake extension whose replies the
 * tests hand out one at a time. A sign-in goes from session to profile to friends to the server's
 * check of the friends, and ends in the login, so replies must be given in that order. Several
 * tests also probe whether the app closes its link in the background, which it must not do while a
 * sign-in is under way. Picture posts go to a local web host instead.
 */
#include "app/events/FacebookFriendListEvent.h"
#include "app/events/FacebookLoginEvent.h"
#include "app/events/FacebookPostEvent.h"
#include "app/events/LoginEvent.h"
#include "app/services/IFacebookService.h"
#include "support/app/AppFixture.h"
#include "support/app/FakeExtensions.h"
#include "support/platform/LoopbackPeer.h"
#include "support/platform/WaitUntil.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using platform::StoredValue;

StoredValue profile() {
    // The surname begins with a letter that takes two bytes in UTF-8, so shortening it to an
    // initial must cut by character and give "Ada É".
    return StoredValue::record({{"id", "1815"}, {"first_name", "Ada"}, {"last_name", "Élan"}});
}

StoredValue threeFriends() {
    const auto named = [](const char* id) { return StoredValue::record({{"id", id}}); };
    return StoredValue::record({{"data", StoredValue::list({named("1"), named("2"), named("3")})}});
}

std::vector<bool> installedFlags(const FacebookFriendList& list) {
    std::vector<bool> flags;
    for (const auto& entry : list.friends) {
        flags.push_back(entry.installed);
    }
    return flags;
}

struct Phone {
    support::FakeFacebook facebook;
};

// Phone comes before AppFixture so that the fake exists before the app and outlives it, as the
// environment keeps a pointer to it.
struct FacebookTest : Test, Phone, support::AppFixture {
    FacebookTest() { environment.extensions.facebook = &facebook; }

    IFacebookService& service() const { return get<IFacebookService>(); }
    void signIn() { send(FacebookLoginEvent(FacebookLoginEvent::LOGIN_TO_FACEBOOK)); }

    void startWithSession() {
        // Must be set before the start, which then loads the profile and the friends without a
        // sign-in.
        facebook.hasSession = true;
        startLoggedIn();
        facebook.reply(profile());
        facebook.reply(threeFriends());
    }

    // More than a query: it sends the app to the background and back, and when it returns true the
    // old link has been closed. Earlier calls are forgotten first so that only this trip counts.
    bool disconnectsInTheBackground() {
        server().forgetCalls();
        minimise();
        restore();
        return !server().callsTo("disconnect").empty();
    }
};

TEST_F(FacebookTest, ASignInLoadsTheProfileChecksTheFriendsAndLogsIn) {
    startOnline();
    signIn();
    // The player is still busy with the sign-in, so going to the background must keep the link.
    EXPECT_FALSE(disconnectsInTheBackground());
    facebook.answerSession({.success = true});
    facebook.reply(profile());
    facebook.reply(threeFriends());
    EXPECT_THAT(facebook.calls, ElementsAre("logging", "init " + environment.settings.facebookAppID,
                                            "permission email,publish_stream,photo_upload", "GET /me",
                                            "GET /me/friends fields=name,email"));
    EXPECT_THAT(server().callsTo("validateFacebookFriendsList"), ElementsAre("1, 2, 3"));

    // Two answers for three friends: the third has none and counts as not installed.
    server().answerFriendsCheck({"false", "true"});
    EXPECT_THAT(installedFlags(*service().facebookFriendsList()), ElementsAre(false, true, false));
    EXPECT_THAT(server().callsTo("loginWithFacebook"), ElementsAre("1815, Ada É, "));
    EXPECT_EQ(service().tokenID(), "token");
    EXPECT_TRUE(disconnectsInTheBackground());

    send(LoginEvent(LoginEvent::LOGOUT));
    EXPECT_EQ(service().tokenID(), "");
    EXPECT_FALSE(service().facebookUser());
}

TEST_F(FacebookTest, AFailedSignInLeavesTheLoginPageAsItWas) {
    const auto refusal = StoredValue::record({{"error", StoredValue::record()}});
    // One row for each point of failure: cancelled before any reply, a null reply, an error, a
    // profile without content, and a good profile followed by an error for the friends.
    const std::vector<StoredValue> repliesUpToTheFailure[] = {
        {}, {StoredValue()}, {refusal}, {StoredValue::record()}, {profile(), refusal}};
    startOnline();
    for (const auto& replies : repliesUpToTheFailure) {
        // The pointer difference is the row's index, which names the failing case.
        SCOPED_TRACE(&replies - repliesUpToTheFailure);
        // Clears what the previous row left behind, such as the profile loaded in the last one.
        service().logout();
        signIn();
        // The empty row stands for a cancelled session; all other rows open one and fail later.
        facebook.answerSession({.success = !replies.empty(), .cancelled = replies.empty()});
        for (const auto& reply : replies) {
            facebook.reply(reply);
        }

        EXPECT_FALSE(showsDial());
        EXPECT_FALSE(service().isLoadingData());
        EXPECT_THAT(server().callsTo("loginWithFacebook"), IsEmpty());
        EXPECT_TRUE(disconnectsInTheBackground());
        // The check above closed the link, so the next round needs it back.
        server().establishLink();
    }
}

TEST_F(FacebookTest, AnOpenSessionIsUsedAndItsFailedLoadTriedAgain) {
    facebook.hasSession = true;
    startOnline();
    signIn();
    // An empty reply to the profile request ends the load, though the session itself stays open.
    facebook.reply({});
    EXPECT_FALSE(showsDial());
    EXPECT_TRUE(disconnectsInTheBackground());

    // The open session is used again, so no session answer is given before the replies.
    signIn();
    facebook.reply(profile());
    facebook.reply(threeFriends());
    EXPECT_THAT(server().callsTo("validateFacebookFriendsList"), IsEmpty()) << "there is no link to ask over";
    // Without a link the friends' check is skipped, but the login must still go ahead.
    EXPECT_THAT(server().callsTo("loginWithFacebook"), SizeIs(1));
}

TEST_F(FacebookTest, ABrokenExtensionFailsTheSignInAtOnce) {
    facebook.isBroken = true;
    startOnline();
    signIn();

    // A failure inside the extension must not escape or leave the dial turning.
    EXPECT_FALSE(service().hasInited());
    EXPECT_FALSE(showsDial());
}

TEST_F(FacebookTest, TheFriendListIsRefreshedAndCheckedOnlyWhereAnAnswerCanCome) {
    startWithSession();
    const auto& lists = record(FacebookFriendListEvent::VALIDATE_FRIENDS_LIST_COMPLETE);
    send(FacebookFriendListEvent(FacebookFriendListEvent::UPDATE_AND_VALIDATE_FRIENDS_LIST));
    facebook.reply(threeFriends());
    // One answer more than there are friends; the surplus is ignored.
    server().answerFriendsCheck({"true", "false", "true", "true"});
    ASSERT_THAT(lists, SizeIs(1));
    EXPECT_THAT(installedFlags(*lists[0].friendList), ElementsAre(true, false, true));

    server().loseLink();
    settle();
    send(FacebookFriendListEvent(FacebookFriendListEvent::VALIDATE_FRIENDS_LIST));
    // No server can answer now, so the event must complete by itself, or whoever waits for the
    // list would wait for ever.
    EXPECT_THAT(lists, SizeIs(2));
}

TEST_F(FacebookTest, APostGoesThroughTheDialogOrWithAPictureThroughTheWebHost) {
    support::LoopbackPeer webHost;
    environment.settings.webHost = "https://example.com";
    // Uploads go to the local peer, while webHost only supplies the addresses in the post.
    environment.settings.uploadDir = webHost.url("/pictures");
    startWithSession();
    const auto& successes = record(FacebookPostEvent::POST_COMPLETE);
    const auto& failures = record(FacebookPostEvent::POST_FAILED);

    send(FacebookPostEvent(FacebookPostEvent::POST_TO_FACEBOOK, "Hi", "Play", nullptr, ""));
    EXPECT_EQ(facebook.calls.back(),
              "feed caption=Hi description=Play link=https://example.com/tessaro/iphone-app.html "
              "name=Tessaro picture=https://example.com/facebookImage/postImage.png");
    // For a post an empty reply is a success, unlike for a profile.
    facebook.reply({});
    EXPECT_THAT(successes, SizeIs(1));
    EXPECT_FALSE(showsDial());

    const FacebookPostEvent picturePost(FacebookPostEvent::POST_TO_FACEBOOK, "Won", "",
                                        std::make_shared<platform::Bitmap>(2, 2));
    for (const int status : {500, 200}) {
        // Counts both outcomes together, so the wait below ends whichever way the upload goes.
        const auto answers = successes.size() + failures.size();
        send(picturePost);
        const auto request = webHost.receiveRequest();
        EXPECT_THAT(request.head, StartsWith("POST /pictures/uploadImage.php"));
        webHost.respond(request, "", status);
        ASSERT_TRUE(support::waitUntil([&] { return successes.size() + failures.size() > answers; }));
    }
    // The dialog post and the 200 answer make two successes; the 500 answer is the one failure.
    EXPECT_THAT(successes, SizeIs(2));
    EXPECT_THAT(failures, SizeIs(1));

    service().logout();
    // Without a session the post fails at once, and no wait is needed.
    send(picturePost);
    EXPECT_THAT(failures, SizeIs(2));
}

TEST_F(FacebookTest, TheDesktopSignsInAsThePlayerOfTheSettings) {
    // Removes the fake that the constructor put in, so that the desktop's own sign-in is used.
    environment.extensions = {};
    environment.settings.desktopFacebookID = "42";
    startLoggedInWithFacebook();
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE);
    // Only the form of the token is checked: 112 letters and digits.
    EXPECT_THAT(service().tokenID(), MatchesRegex("[A-Za-z0-9]{112}"));

    // This start has no sign-in of its own, yet the login goes out with the same ID.
    startOnline();
    EXPECT_THAT(server().callsTo("loginWithFacebook"), ElementsAre(StartsWith("42, ")));
}

}  // namespace
}  // namespace tessaro
