#include "app/constants/TessaroCopyConstants.h"
#include "app/events/ChatUpdateEvent.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/GameListEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/SendTessaroEmailEvent.h"
#include "app/models/ICurrentGameModel.h"
#include "support/app/AppFixture.h"
#include "support/tessaro/CardText.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using support::cards;

// An online game under the given ID with one card on the board, at 8,8. Fields not named here keep
// their defaults, and tests change a copy to make an update.
GameVO onlineGame(const std::string& id) {
    return {
        .gameID = id,
        .gameState = std::string(TessaroGameConstants::GAMESTATE_PLAYING),
        .gameMode = std::string(TessaroGameConstants::FRIENDLY_GAME),
        .cardsOnBoard = cards("7H@8,8"),
        .cardsLeftInBag = 80,
        .playersRack = cards("2C 3C"),
        .opponentName = "Bob",
    };
}

struct GamesTest : Test, support::AppFixture {
    GamesTest() { startLoggedIn(); }

    ICurrentGameModel& model() const { return get<ICurrentGameModel>(); }
    // The board is indexed by row and then column, so y comes first here. The arguments keep the
    // order of the card text: "7C@8,9" is hasCardAt(8, 9).
    bool hasCardAt(int x, int y) const { return model().boardStatus()->at(y).at(x).cardInSpace.has_value(); }

    const MoveVO pass{.MoveWasLegal = true, .moveType = std::string(MoveVO::PASS)};
};

TEST_F(GamesTest, EachRequestReachesTheServer) {
    const auto game = std::make_shared<GameVO>(onlineGame("game1"));
    // Earlier calls are forgotten first, so ElementsAre demands that this request alone caused
    // exactly one call of the operation. The arguments are compared as one text joined by commas,
    // in which an empty last argument leaves a trailing ", ".
    const auto expectCall = [this](const platform::Event& request, std::string_view operation, const char* arguments) {
        server().forgetCalls();
        send(request);
        EXPECT_THAT(server().callsTo(operation), ElementsAre(arguments)) << request.type();
    };
    expectCall(CreateGameEvent(CreateGameEvent::CREATE_GAME, "rankedMode", 5, "1815"), "createGame",
               "rankedMode, 5, 1815, ");
    expectCall(CreateGameEvent(CreateGameEvent::INVITE_WITH_EMAIL, "friendlyGame", 0, "bob@example.com"),
               "inviteViaEmail", "friendlyGame, bob@example.com, 0");
    expectCall(JoinOrLeaveRoomEvent(JoinOrLeaveRoomEvent::PRE_JOIN_ROOM, "game1"), "joinGame", "game1");
    expectCall(GameUpdateEvent(GameUpdateEvent::TAKE_TURN, game, pass), "processTurnFromUser", "pass");
    // The turn has not been answered, so the dial must still be up.
    EXPECT_TRUE(showsDial());
    expectCall(GameUpdateEvent(GameUpdateEvent::CANCEL_GAME, game), "cancelCurrentGame", "game1");
    expectCall(GameUpdateEvent(GameUpdateEvent::DELETE_GAME, game), "dismissGame", "game1");
    // Two messages go in and one comes out: "hello", which has the lower timestamp and stands last
    // in the list.
    expectCall(ChatUpdateEvent(ChatUpdateEvent::SEND_MESSAGE,
                               {{.timestamp = 2, .message = "later"}, {.timestamp = 1, .message = "hello"}}),
               "sendChatMessageToCurrentRoom", "hello");
    // The empty text stands for one call without arguments, which is not the same as no call.
    expectCall(GameListEvent(GameListEvent::REQUEST_ALL), "requestFullGameList", "");
    expectCall(GameListEvent(GameListEvent::LISTEN_FOR_UPDATES_TO_INDIVIDUAL_GAMES),
               "continueListeningForGameListUpdates", "");
    expectCall(GameListEvent(GameListEvent::STOP_LISTENING_FOR_UPDATES_TO_INDIVIDUAL_GAMES),
               "stopListeningForGameListUpdates", "");

    // This invitation makes no call of its own but opens a page.
    send(CreateGameEvent(CreateGameEvent::INVITE_WITH_FACEBOOK));
    EXPECT_EQ(currentPage(), PageEvent::FIND_FRIENDS_FACEBOOK_PAGE);
}

TEST_F(GamesTest, AnEmptyChatRequestAndASelfInvitationSendNothing) {
    const auto& failures = record(LoadingStatusEvent::FAILED);
    send(ChatUpdateEvent(ChatUpdateEvent::SEND_MESSAGE, {}));
    // The address is the player's own. One failure is expected for both requests together, so one
    // of them is dropped without a report.
    send(CreateGameEvent(CreateGameEvent::INVITE_WITH_EMAIL, "friendlyGame", 0, EMAIL_ADDRESS));

    EXPECT_THAT(server().callsTo("sendChatMessageToCurrentRoom"), IsEmpty());
    EXPECT_THAT(server().callsTo("inviteViaEmail"), IsEmpty());
    EXPECT_THAT(failures, SizeIs(1));
}

TEST_F(GamesTest, AnInvitationNamesItsSenderAsPlainText) {
    send(SendTessaroEmailEvent(SendTessaroEmailEvent::SEND_INVITE_EMAIL, "bob@example.com"));
    send(SendTessaroEmailEvent(SendTessaroEmailEvent::SEND_INVITE_EMAIL, "bob@example.com", "<b>Eve"));

    // Both mails share this beginning. Without a name the player's own is used, and a given name
    // is escaped, so "<b>" arrives as "&lt;b&gt;".
    const auto head = StartsWith("bob@example.com, support@example.com, You have been invited to play Tessaro!, ");
    EXPECT_THAT(server().callsTo("sendEmail"),
                ElementsAre(AllOf(head, HasSubstr("by Ada!")), AllOf(head, HasSubstr("by &lt;b&gt;Eve!"))));
}

TEST_F(GamesTest, ATurnIsMergedIntoTheOpenGame) {
    server().openGame(onlineGame("game1"));
    EXPECT_EQ(currentPage(), PageEvent::GAME_PAGE);
    EXPECT_TRUE(hasCardAt(8, 8));

    // The update carries no ID and just the new card. After the merge the game must still be
    // "game1" and have both cards, and the opponent's name stays "Bob" because a move came along.
    GameVO update = onlineGame("");
    update.cardsOnBoard = cards("7C@8,9");
    update.cardsLeftInBag = 79;
    update.isMyTurn = true;
    update.opponentScore = 4;
    update.opponentName = "Carol";
    server().reportTurn(update, pass);
    // This reference is read again after the second report, so it relies on the model changing the
    // same object in place.
    const GameVO& game = *model().coreInformation();
    EXPECT_TRUE(hasCardAt(8, 8) && hasCardAt(8, 9));
    EXPECT_EQ(std::tuple(game.gameID, game.cardsLeftInBag, game.isMyTurn, game.opponentScore, game.opponentName),
              std::tuple("game1", 79, true, 4, "Bob"));
    EXPECT_EQ(model().lastTurn(), pass);

    // Without a move the current game keeps no score, but the game page takes one that is not 0.
    update.playersScore = 12;
    update.opponentScore = 0;
    server().reportTurn(update);
    EXPECT_EQ(game.opponentName, "Carol");
    // The 12 is taken over, while the opponent's 0 leaves the earlier 4 standing.
    EXPECT_EQ(std::tuple(game.playersScore, game.opponentScore), std::tuple(12, 4));
    EXPECT_EQ(model().lastTurn(), std::nullopt);

    server().openGame(onlineGame("game2"));
    // Opening another game starts from its own board, so the card merged into the first one must
    // be gone.
    EXPECT_FALSE(hasCardAt(8, 9));
}

TEST_F(GamesTest, ALateUpdateOfAnotherGameReachesNeitherTheModelNorThePage) {
    send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob", "Ann"));
    // A copy, not a reference, as it is compared with the model after the late update.
    const GameVO before = *model().coreInformation();
    bool wasHeard = false;
    const auto listening =
        get<platform::EventDispatcher>().subscribe(GameUpdateEvent::TURN_TAKEN, [&] { wasHeard = true; });
    server().reportTurn(onlineGame("game1"), pass);

    EXPECT_EQ(*model().coreInformation(), before);
    EXPECT_FALSE(wasHeard);
}

TEST_F(GamesTest, ALocalGameIsPlayedUnderTheNameGivenForItsFirstPlayer) {
    send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob", "Ann"));
    ASSERT_EQ(currentPage(), PageEvent::GAME_PAGE);
    EXPECT_TRUE(shows("Ann"));
    EXPECT_FALSE(shows("Ada"));

    // The name given for the local game must not stick: an online game shows the account's name
    // again.
    server().openGame(onlineGame("game1"));
    EXPECT_TRUE(shows("Ada"));
}

TEST_F(GamesTest, TheBackKeyLeavesTheGameOnce) {
    // On the home page there is no game to leave, so this first key press must not add a call to
    // the single one expected below.
    pressKey(support::Key::Escape);
    server().openGame(onlineGame("game1"));
    pressKey(support::Key::Escape);

    EXPECT_THAT(server().callsTo("leaveGame"), ElementsAre("game1"));
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE);
}

TEST_F(GamesTest, OnlyAFullListDropsGames) {
    const auto& updates = record(GameListEvent::GAME_LIST_UPDATED);
    server().listGames({onlineGame("game1")});
    // Builds a list of one element. An update of a single game adds to the known list, which makes
    // two, whereas the empty full list below removes both.
    send(GameListEvent(GameListEvent::UPDATE_SINGLE_GAME,
                       std::make_shared<GameList>(1, std::make_shared<GameVO>(onlineGame("game2")))));
    // ASSERT, because back() on the recorded events needs at least one of them.
    ASSERT_THAT(updates, SizeIs(2));
    EXPECT_THAT(*updates.back().gameList, SizeIs(2));

    server().listGames({});
    EXPECT_THAT(*updates.back().gameList, IsEmpty());
}

}  // namespace
}  // namespace tessaro
