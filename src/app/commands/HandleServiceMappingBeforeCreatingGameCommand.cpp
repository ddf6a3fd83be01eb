/*
 * Binds the local or the online game service first, then sends the request on as CREATE or
 * JOIN_ROOM, so that its handler can work with the right service. The flag
 * connectionStateAtUnmapping remembers whether the link was up when the local service was bound.
 * Comparing it with the present link state shows whether the link was lost during local play.
 */
#include "app/commands/HandleServiceMappingBeforeCreatingGameCommand.h"

#include "app/events/ConnectionServiceEvent.h"
#include "app/services/IServerConnectionService.h"
#include "platform/runtime/Text.h"
#include "tessaro/constants/TessaroGameConstants.h"

namespace tessaro {

namespace {

/// Lets the page change that follows the request finish first.
constexpr platform::Milliseconds LINK_LOSS_NOTICE_DELAY{100};

}  // namespace

void HandleServiceMappingBeforeCreatingGameCommand::execute(const platform::Event& event) {
    if (const auto* creation = event.as<CreateGameEvent>()) {
        create(*creation);
    } else if (event.type() == JoinOrLeaveRoomEvent::PRE_JOIN_ROOM) {
        // The remaining events return to the online service on RECONNECT, or if the link was up
        // when local play began. Otherwise the local service stays bound.
        join(*event.as<JoinOrLeaveRoomEvent>());
    } else if (event.type() == ConnectionServiceEvent::RECONNECT || _services.connectionStateAtUnmapping()) {
        mapSyndar();
    }
}

void HandleServiceMappingBeforeCreatingGameCommand::create(const CreateGameEvent& request) {
    if (bindServiceFor(request.gameType == TessaroGameConstants::PASS_AND_PLAY_GAME ? Game::Local : Game::Online)) {
        dispatch(CreateGameEvent(CreateGameEvent::CREATE, request.gameType, request.stake, request.friendInvitedID,
                                 request.myName));
    }
}

void HandleServiceMappingBeforeCreatingGameCommand::join(const JoinOrLeaveRoomEvent& request) {
    // Matches the marker anywhere in the room ID, not just at its start.
    const bool isLocal = platform::contains(request.roomID, TessaroGameConstants::PASS_AND_PLAY_ID_PREFIX);
    if (bindServiceFor(isLocal ? Game::Local : Game::Online)) {
        dispatch(JoinOrLeaveRoomEvent(JoinOrLeaveRoomEvent::JOIN_ROOM, request.roomID, request.message));
    }
}

bool HandleServiceMappingBeforeCreatingGameCommand::bindServiceFor(Game game) {
    if (game == Game::Local) {
        mapPassAndPlay();
        return true;
    }
    // mapSyndar can fall back to the local service, so the binding is checked afterwards. False
    // keeps the caller from dispatching an online request to it.
    mapSyndar();
    return !_mappings.isPassAndPlayServiceBound();
}

void HandleServiceMappingBeforeCreatingGameCommand::mapPassAndPlay() {
    _services.setConnectionStateAtUnmapping(_services.syndarConnectionService().isConnected());
    _mappings.unmapLinkLoss();
    _mappings.bindPassAndPlayService();
}

void HandleServiceMappingBeforeCreatingGameCommand::mapSyndar() {
    // With the flag true and the link down, the loss is reported. With the flag false and the link
    // down, the online service is bound all the same, as nothing was lost meanwhile.
    const bool wasLinkLostMeanwhile =
        _services.connectionStateAtUnmapping() && !_services.syndarConnectionService().isConnected();
    if (wasLinkLostMeanwhile) {
        reportLostLink();
    } else {
        _mappings.bindOnlineService();
    }
}

void HandleServiceMappingBeforeCreatingGameCommand::reportLostLink() {
    // The link is down here, so this stores false in the flag and the same loss is not reported
    // twice. It also unmaps link loss, so mapLinkLoss must follow, or SERVER_KILL_CONNECT would
    // start no offline switch.
    mapPassAndPlay();
    _mappings.mapLinkLoss();
    _connectionState.saveConnectionState(false);
    detain();
    _scheduler.after(LINK_LOSS_NOTICE_DELAY, this, [this] {
        release();
        dispatch(ConnectionServiceEvent(ConnectionServiceEvent::SERVER_KILL_CONNECT));
    });
}

}  // namespace tessaro
