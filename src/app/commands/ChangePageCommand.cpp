/*
 * Builds one page for each event type it knows and adds it to the root sprite. Sizes and device
 * flags are read from the metrics model at that moment, and the rest comes from the game,
 * statistics, settings and user objects, so these must be up to date before the event is sent. An
 * event type that no branch names is still traced and still turns adverts off, but adds no page.
 */
#include "app/commands/ChangePageCommand.h"

#include "app/Main.h"
#include "app/events/AdvertisementEvent.h"
#include "app/views/FirstTimeLoadingPage.h"
#include "app/views/game/GamePage.h"
#include "app/views/menus/HomePage.h"
#include "app/views/menus/InviteByFacebookPage.h"
#include "app/views/menus/LoginPage.h"
#include "app/views/menus/SettingsPage.h"
#include "app/views/menus/StatsPage.h"
#include "app/views/menus/TessaroCreditsPage.h"
#include "platform/runtime/Trace.h"

#include <string>

namespace tessaro {

void ChangePageCommand::execute(const PageEvent& event) {
    // The next frame is the page's first: a start-up measure waits for the two.
    platform::trace(std::string("Page: ").append(event.type()));
    // Sent before any page size is read, because the answer to it may change the metrics:
    // AdvertisementCommandAndroidOnly calls updateForAdverts(false) on them.
    dispatch(AdvertisementEvent(AdvertisementEvent::TURN_ADVERTS_OFF));

    if (event.type() == PageEvent::FIRST_TIME_LOADING_PAGE) {
        _root.addNew<FirstTimeLoadingPage>(scale(), width(), height(), _uiFactory);
        // Announced only after the page has been added, so that a listener for COMPLETE finds it
        // on the root.
        _stage.dispatchEvent(platform::Event(Main::COMPLETE));
    } else if (event.type() == PageEvent::LOGIN_PAGE) {
        // This page gets the height that ignores adverts in place of height(); the game page gets
        // both.
        _root.addNew<LoginPage>(scale(), width(), fullHeight(), _uiFactory, _metrics.is3Gs());
    } else if (event.type() == PageEvent::GAME_PAGE) {
        _root.addNew<GamePage>(_cardFactory, _slateFactory, _uiFactory, scale(), width(), height(),
                               _currentGame.boardStatus(), _currentGame.coreInformation(), playerName(),
                               userStats().rank, _currentGame.lastTurn(), _metrics.is3Gs(), _metrics.isiPhone5(),
                               fullHeight(), _facebook.userIsLoggedIn());
    } else if (event.type() == PageEvent::SETTINGS_PAGE) {
        _root.addNew<SettingsPage>(_uiFactory, _appSettings.currentColour(), _appSettings.soundSetting(), scale(),
                                   width(), height(), _metrics.is3Gs(), _userDetails.isFacebookSynced());
    } else if (event.type() == PageEvent::CREDITS_PAGE) {
        _root.addNew<TessaroCreditsPage>(scale(), width(), height(), _uiFactory);
    } else if (event.type() == PageEvent::FIND_FRIENDS_FACEBOOK_PAGE) {
        _root.addNew<InviteByFacebookPage>(scale(), width(), height(), _uiFactory, _metrics.is3Gs());
    } else if (event.type() == PageEvent::STATS_PAGE) {
        _root.addNew<StatsPage>(scale(), width(), height(), _uiFactory, userStats());
    } else if (event.type() == PageEvent::HOME_PAGE) {
        _root.addNew<HomePage>(_uiFactory, _cardFactory, scale(), width(), height(), _userDetails.isFacebookSynced(),
                               _metrics.is3Gs(), _metrics.isiPhone5(), _connectionState.isConnected());
    }
}

// Lets the game page read a rank, and the statistics page a whole record, without first checking
// that statistics have arrived.
UserStatsVO ChangePageCommand::userStats() const {
    return _stats.userStats().value_or(UserStatsVO{});
}

// Needs an open game, since coreInformation() is dereferenced; openGame in
// CurrentGameUpdateCommand sets it before it asks for the game page. With no name in the game and
// the username "ann" the result is "ann", and with neither it is an empty string.
std::string ChangePageCommand::playerName() const {
    return _currentGame.coreInformation()->playerName.value_or(_userDetails.username().value_or(""));
}

}  // namespace tessaro
