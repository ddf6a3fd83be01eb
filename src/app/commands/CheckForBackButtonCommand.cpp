/*
 * Swallows the incoming event, asks to leave the room if the game page is open, then asks for the
 * previous page.
 */
#include "app/commands/CheckForBackButtonCommand.h"

#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"

namespace tessaro {

void CheckForBackButtonCommand::execute(const platform::Event& event) {
    // Keeps later listeners of this same event from acting on the key too.
    event.stopImmediatePropagation();
    if (_pages.currentPageName() == PageEvent::GAME_PAGE) {
        dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
        dispatch(JoinOrLeaveRoomEvent(JoinOrLeaveRoomEvent::LEAVE_ROOM));
    }
    dispatch(PageEvent(PageEvent::BACK_PAGE));
}

}  // namespace tessaro
