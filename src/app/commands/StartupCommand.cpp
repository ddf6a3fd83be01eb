#include "app/commands/StartupCommand.h"

#include "app/commands/HandleServiceMappingBeforeCreatingGameCommand.h"
#include "app/commands/ServerConnectionCommand.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/DisconnectionPanelEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/TextureFactoryEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "platform/display/Stage.h"
#include "platform/events/OwnedCallback.h"

namespace tessaro {

namespace {

/// The outcomes after which the app plays offline.
bool isOffline(std::string_view outcome) {
    return outcome == MaintenanceEvent::NO_INTERNET || outcome == MaintenanceEvent::GENERIC_ERROR;
}

}  // namespace

void StartupCommand::execute(const platform::Event& event) {
    _analytics.init();
    if (event.type() == TextureFactoryEvent::TEXTURES_GENERATED) {
        _sounds.setMasterVolume(_appSettings.soundSetting() ? 1 : 0);
    }
    if (_config.hasLoadedConfig() || _config.isLoading()) {
        return;
    }

    _isReturn = event.type() == platform::Stage::ACTIVATE;
    _previousOutcome = std::string(_config.lastOutcome());
    dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
    detain();
    for (const auto outcome : {MaintenanceEvent::SERVER_IS_OK, MaintenanceEvent::DOWN_FOR_MAINTENANCE,
                               MaintenanceEvent::NO_INTERNET, MaintenanceEvent::GENERIC_ERROR}) {
        _config.addEventListener(outcome, this, &StartupCommand::onOutcome);
    }
    _config.loadConfig();
}

void StartupCommand::onOutcome(const MaintenanceEvent& outcome) {
    _config.removeEventListeners(this);
    if (changesNothing(outcome)) {
        // The player goes on with whatever was open, a local game in mid-turn included; the activate mapping stays.
        release();
        dispatch(LoadingStatusEvent(LoadingStatusEvent::COMPLETE));
        return;
    }
    _connectionState.saveConnectionState(outcome.type() != MaintenanceEvent::NO_INTERNET);
    if (outcome.type() == MaintenanceEvent::SERVER_IS_OK) {
        goOnline();
        return;
    }

    release();
    commandMap().mapEvent<StartupCommand>(platform::Stage::ACTIVATE);
    if (outcome.type() == MaintenanceEvent::DOWN_FOR_MAINTENANCE) {
        showMaintenance(outcome.serverStatusMessage);
    } else {
        goOffline();
    }
}

bool StartupCommand::changesNothing(const MaintenanceEvent& outcome) const {
    return _isReturn && isOffline(_previousOutcome) && isOffline(outcome.type());
}

void StartupCommand::goOnline() {
    _mappings.bindOnlineService();
    commandMap().unmapEvent<StartupCommand>(platform::Stage::ACTIVATE);
    commandMap().unmapEvent<StartupCommand>(ConnectionServiceEvent::RECONNECT);
    // In this order, so that the connection command is given the service that the first one has just bound.
    commandMap().mapEvent<HandleServiceMappingBeforeCreatingGameCommand>(ConnectionServiceEvent::RECONNECT);
    commandMap().mapEvent<ServerConnectionCommand>(ConnectionServiceEvent::RECONNECT);

    _facebook.initFacebook(_settings.facebookAppID, FB_PERMISSIONS);
    _userDetails.loadPassword(platform::ownedBy(this, [this] {
        release();
        dispatch(ConnectionServiceEvent(ConnectionServiceEvent::CONNECT));
    }));
}

void StartupCommand::showMaintenance(const std::string& message) {
    clearScreen();
    dispatch(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    dispatch(DisconnectionPanelEvent(DisconnectionPanelEvent::SHOW_PANEL, true, message));
}

void StartupCommand::goOffline() {
    _mappings.bindPassAndPlayService();
    clearScreen();
    dispatch(ConnectionServiceEvent(ConnectionServiceEvent::CONNECTION_HAS_FAILED));
}

void StartupCommand::clearScreen() {
    // A page is torn down by its mediator, so that it gives back what it has borrowed from the texture factories.
    dispatch(PageEvent(PageEvent::DESTROY_PAGE));
    while (_root.numChildren() > 1) {
        const auto top = _root.children().back();
        top->dispose();
    }
    // The back key must not lead on from a page that is gone.
    _pages.updateCurrentPage(PageEvent::FIRST_TIME_LOADING_PAGE.text());
}

}  // namespace tessaro
