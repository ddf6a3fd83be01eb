#include "app/constants/TessaroCopyConstants.h"
#include "app/services/IConfigLoaderService.h"
#include "app/views/generic/Button.h"
#include "app/views/panels/LoadingPanel.h"
#include "platform/runtime/Random.h"
#include "support/app/AppFixture.h"
#include "support/common/RandomSteps.h"
#include "support/tessaro/CardText.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <gmock/gmock.h>

#include <array>
#include <map>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using platform::Point;

/// A player who goes anywhere in the app and does anything at all, while the server answers what it is asked, late,
/// or drops the link, and the app goes to the background and back.
class Roamer : public support::AppFixture {
public:
    explicit Roamer(std::uint64_t seed) : _chance(seed) {}

    void run(int steps) {
        if (_chance.below(2) == 0) {
            startLoggedIn();
        } else {
            startOffline();
        }
        support::takeRandomSteps(
            _chance, steps, 5,
            [this] {
                act();
                if (_chance.below(4) == 0) {
                    answerSomething();
                }
            },
            [this](int step) {
                settle();
                checkAtRest(step);
            });
        if (!testing::Test::HasFatalFailure()) {
            checkNothingWaitsOnceAllIsAnswered();
        }
    }

private:
    Point anywhere() { return {_chance.real() * DESIGN_SIZE.width, _chance.real() * DESIGN_SIZE.height}; }

    void act() {
        switch (_chance.below(9)) {
        case 0:
            tap(anywhere());
            break;
        case 1:
            // Mostly what a player would aim at: something that says what it does, or a button, which may show only
            // an icon.
            if (const auto texts = visibleTexts(); !texts.empty()) {
                tapUnlessOffTheStage(texts[_chance.below(texts.size())]);
            }
            break;
        case 2:
        case 3:
            if (const auto buttons = buttonsWithinReach(); !buttons.empty()) {
                tap(*buttons[_chance.below(buttons.size())]);
            }
            break;
        case 4:
            drag(anywhere(), anywhere(), platform::Milliseconds(16 * (1 + _chance.below(12))));
            break;
        case 5:
            type(_chance.below(2) == 0 ? "ada@example.com" : "Zoë 7");
            pressKey(_chance.below(2) == 0 ? support::Key::Enter : support::Key::Tab);
            break;
        case 6:
            advance(platform::Milliseconds(_chance.below(2000)));
            break;
        case 7:
            minimise();
            advance(platform::Milliseconds(_chance.below(500)));
            restore();
            break;
        default:
            pressKey(support::Key::Escape);
            break;
        }
    }

    std::vector<std::shared_ptr<Button>> buttonsWithinReach() const {
        auto buttons = findAll<Button>();
        std::erase_if(buttons, [this](const auto& button) {
            return !button->touchable() || !stage.area().contains(centreOf(*button));
        });
        return buttons;
    }

    /// A text scrolled out of sight is not there to be touched.
    void tapUnlessOffTheStage(const std::string& text) {
        try {
            tap(text);
        } catch (const std::runtime_error&) {
        }
    }

    /// Answers one of the requests that are still open, in any order, or makes the link fail.
    void answerSomething() {
        auto& service = server();
        if (get<IConfigLoaderService>().isLoading()) {
            const auto faults = {MaintenanceEvent::NO_INTERNET, MaintenanceEvent::DOWN_FOR_MAINTENANCE,
                                 MaintenanceEvent::GENERIC_ERROR};
            const std::size_t outcome = _answersOnly ? faults.size() : _chance.below(2 * faults.size());
            answerConfig(outcome < faults.size() ? *(faults.begin() + outcome) : MaintenanceEvent::SERVER_IS_OK,
                         "Back soon");
            return;
        }
        if (takeNew("connect")) {
            goesWell(4) ? service.establishLink() : service.failToConnect();
            return;
        }
        if (!service.isConnected()) {
            // Nothing reaches a server over a link that is down, nor comes back from it.
            forgetRequests();
            return;
        }
        if (takeNew("checkEmail")) {
            _chance.below(2) == 0 ? service.findAccount(USER_ID) : service.findNoAccount();
            return;
        }
        if (takeNew("loginWithEmailAddress") || takeNew("loginWithUserID") || takeNew("loginWithFacebook")) {
            goesWell(4) ? service.acceptLogin(playerStats()) : service.refuseLogin();
            return;
        }
        if (takeNew("createAccountWithEmailAddress") || takeNew("createAccountWithFacebook")) {
            service.refuseAccount();
            return;
        }
        if (takeNew("validateFacebookFriendsList")) {
            // Each check takes the place of the one before, so only the latest waits for an answer.
            _answered["validateFacebookFriendsList"] = service.callsTo("validateFacebookFriendsList").size();
            service.answerFriendsCheck({});
            return;
        }
        if (takeNew("requestFullGameList")) {
            service.listGames({onlineGame()});
            return;
        }
        if (takeNew("createGame") || takeNew("joinGame")) {
            service.openGame(onlineGame());
            return;
        }
        if (service.isConnected() && !_answersOnly) {
            switch (_chance.below(12)) {
            case 0:
                service.loseLink();
                break;
            case 1:
                service.reportLoginElsewhere();
                break;
            case 2:
            case 3:
                service.reportTurn(onlineGame(), MoveVO{.moveType = "pass", .userName = "Anna"});
                break;
            default:
                break;
            }
        }
    }

    /// Lets the server answer everything it is asked, well and at once, and the clock run, until no dial is up.
    void checkNothingWaitsOnceAllIsAnswered() {
        _answersOnly = true;
        for (int round = 0; round < QUIET_ROUNDS && showsDial(); ++round) {
            answerSomething();
            advance(1s);
            settle();
        }
        EXPECT_FALSE(showsDial()) << "a dial is left up on " << currentPage();
    }

    /// Whether an answer goes well: all but one time in `oneIn`, and always once the roaming is over.
    bool goesWell(std::uint64_t oneIn) { return _answersOnly || _chance.below(oneIn) != 0; }

    void forgetRequests() {
        for (const auto* operation : REQUESTS) {
            _answered[operation] = server().callsTo(operation).size();
        }
    }

    static constexpr std::array REQUESTS{"checkEmail",
                                         "loginWithEmailAddress",
                                         "loginWithUserID",
                                         "loginWithFacebook",
                                         "createAccountWithEmailAddress",
                                         "createAccountWithFacebook",
                                         "validateFacebookFriendsList",
                                         "requestFullGameList",
                                         "createGame",
                                         "joinGame"};

    /// Whether the service was asked for that once more since the last time, as the server would see it.
    bool takeNew(std::string_view operation) {
        const std::size_t asked = server().callsTo(operation).size();
        auto& answered = _answered[std::string(operation)];
        // A restart brings a new service, which has been asked nothing yet.
        answered = std::min(answered, asked);
        if (answered == asked) {
            return false;
        }
        ++answered;
        return true;
    }

    GameVO onlineGame() {
        return {
            .gameID = "game1",
            .gameState = std::string(TessaroGameConstants::GAMESTATE_PLAYING),
            .gameMode = std::string(TessaroGameConstants::FRIENDLY_GAME),
            .chatAllowed = true,
            .cardsOnBoard = support::cards("2C@5,8 3D@6,8 4H@7,8 5S@8,8 9C@9,8 10D@10,8 KH@11,8"),
            .cardsLeftInBag = 60,
            .isMyTurn = _chance.below(2) == 0,
            .playersRack = support::cards("AS 2S 3S 4S 5S 6S 7S"),
            .playerNumberOfPassesUntilAutoResign = 3,
            .opponentName = "Anna",
        };
    }

    void checkAtRest(int step) {
        ASSERT_FALSE(currentPage().empty()) << "step " << step;

        ASSERT_LE(findAll<LoadingPanel>().size(), 1U) << "step " << step;
    }

    static constexpr int QUIET_ROUNDS = 20;

    platform::Random _chance;
    std::map<std::string, std::size_t> _answered;
    bool _answersOnly = false;
};

TEST(WholeAppRoam, RandomTouchesAnswersAndFaultsLeaveAUsableApp) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Roamer roamer(seed);
        roamer.run(500);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace tessaro
