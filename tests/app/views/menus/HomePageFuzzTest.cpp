/*
 * Throws random taps, drags, keys, game lists and answers at the app and checks, whenever it has
 * come to rest, that the home page is there and built if it is the current page. Storm draws its
 * choices from one seeded generator; run() starts the app, act() makes one move, and checkAtRest()
 * judges the result after settling.
 */
#include "app/events/CreateGameEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/views/menus/HomePage.h"
#include "platform/runtime/Random.h"
#include "support/app/AppFixture.h"
#include "support/app/GameRecords.h"
#include "support/common/RandomSteps.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace TessaroGameConstants;
using platform::Point;

/// A player who taps anything on the home page while lists and answers come at any moment.
class Storm : public support::AppFixture {
public:
    explicit Storm(std::uint64_t seed) : _chance(seed) {}

    // To be called once per Storm, as it also starts the app.
    void run(bool online, int steps) {
        if (online) {
            startLoggedIn();
        } else {
            startOffline();
        }
        support::takeRandomSteps(
            _chance, steps, 4, [this] { act(); },
            [this](int step) {
                // The check only makes sense once running animations and delayed work are done,
                // hence the settling first.
                settle();
                checkAtRest(step);
            });
    }

private:
    Point anywhere() { return {_chance.real() * stage.stageWidth(), _chance.real() * stage.stageHeight()}; }

    // Gives 0 to 11 games. With only 20 possible IDs, a list can hold the same ID twice, and a
    // later list can bring it back in another state. Names run from empty to 19 letters, beyond
    // the length at which labels are cut.
    std::vector<GameVO> someGames() {
        const std::string_view states[] = {GAMESTATE_PLAYING, GAMESTATE_PREPARING, GAMESTATE_OVER};
        const std::string_view modes[] = {FRIENDLY_GAME, RANKED_GAME, ADRENALINE_GAME, PASS_AND_PLAY_GAME};
        std::vector<GameVO> games;
        for (std::uint64_t index = 0, count = _chance.below(12); index < count; ++index) {
            games.push_back(support::listedGame(std::to_string(_chance.below(20)), states[_chance.below(3)],
                                                modes[_chance.below(4)], _chance.below(2) == 0,
                                                std::string(_chance.below(20), 'x')));
        }
        return games;
    }

    void act() {
        // Taps own two of the eight numbers, so they come twice as often as any other move.
        switch (_chance.below(8)) {
        case 0:
        case 1:
            tap(anywhere());
            break;
        case 2:
            drag(anywhere(), anywhere());
            break;
        case 3:
            // After an offline start there may be no server to send a list, and the move is then
            // skipped.
            if (isOnlineServiceBound()) {
                server().listGames(someGames());
            }
            break;
        case 4: {
            const CreateGameEvent::Type answers[] = {CreateGameEvent::CANT_AFFORD_GAME,
                                                     CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT};
            // Sent whether or not a request is waiting, so unasked answers are tried as well.
            send(CreateGameEvent(answers[_chance.below(2)]));
            break;
        }
        case 5:
            // Text and key are drawn separately, and nothing checks that a field is open: the keys
            // may well meet a bare page.
            type(_chance.below(2) == 0 ? "bob@example.com" : "Eve");
            pressKey(_chance.below(2) == 0 ? support::Key::Enter : support::Key::Escape);
            break;
        case 6:
            // Up to 1199 ms, often too short to finish an animation, so the next move can fall in
            // the middle of one.
            advance(platform::Milliseconds(_chance.below(1200)));
            break;
        default:
            // Whatever the last tap started has had its answer, and the player comes back to the menu.
            send(LoadingStatusEvent(LoadingStatusEvent::COMPLETE));
            // Asks for the home page only from elsewhere; otherwise the page under test stays as
            // the earlier moves left it.
            if (currentPage() != PageEvent::HOME_PAGE) {
                send(PageEvent(PageEvent::HOME_PAGE));
            }
            break;
        }
    }

    void checkAtRest(int step) {
        const auto page = find<HomePage>();
        if (currentPage() == PageEvent::HOME_PAGE) {
            // ASSERT leaves this function on a null page, before the next line would dereference
            // it; the run itself goes on.
            ASSERT_NE(page, nullptr) << "step " << step;
            EXPECT_TRUE(page->isBuilt()) << "step " << step;
        }
    }

    platform::Random _chance;
};

TEST(HomePageFuzz, OutlastsAnyTapsListsAndAnswers) {
    for (const bool online : {true, false}) {
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(testing::Message() << (online ? "online" : "offline") << " seed " << seed);
            // Each run gets a Storm of its own, destroyed at the end of the statement, so no state
            // passes to the next. In all, 2 modes times 2 seeds times 300 steps make 1200 moves.
            Storm(seed).run(online, 300);
        }
    }
}

}  // namespace
}  // namespace tessaro
