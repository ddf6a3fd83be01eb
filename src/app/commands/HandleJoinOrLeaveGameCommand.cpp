/*
 * Joins the room named in the event; every other event type leaves the game that the model holds.
 */
#include "app/commands/HandleJoinOrLeaveGameCommand.h"

#include "tessaro/constants/TessaroGameConstants.h"

namespace tessaro {

void HandleJoinOrLeaveGameCommand::execute(const JoinOrLeaveRoomEvent& event) {
    if (event.type() == JoinOrLeaveRoomEvent::JOIN_ROOM) {
        _service.joinGame(event.roomID);
        return;
    }
    // Leaving takes the ID from the model, not from the event, so a game must be open here.
    const auto game = _model.coreInformation();
    _service.leaveGame(game->gameID);
    if (game->gameMode == TessaroGameConstants::PASS_AND_PLAY_GAME) {
        dispatch(JoinOrLeaveRoomEvent(JoinOrLeaveRoomEvent::LEAVE_PASS_AND_PLAY_ROOM));
    }
}

}  // namespace tessaro
