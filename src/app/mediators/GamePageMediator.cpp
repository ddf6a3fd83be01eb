/*
 * Carries events both ways between the game page and the bus. Turn and chat listeners last as long
 * as the page is registered, while those for a Facebook post's result are added per post and
 * dropped on the first answer. Back is handled here rather than relayed, because the room has to
 * be left first.
 */
#include "app/mediators/GamePageMediator.h"

#include "app/events/ChatUpdateEvent.h"
#include "app/events/FacebookPostEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"

namespace tessaro {

void GamePageMediator::onRegister() {
    BasePageMediator::onRegister();
    addContextListener(GameUpdateEvent::TURN_TAKEN, &GamePageMediator::turnTaken);
    addContextListener(LoadingStatusEvent::FAILED, &GamePageMediator::turnFailed);
    addContextListener(ChatUpdateEvent::EVENT_CHAT_CONSTRUCT, &GamePageMediator::chatUpdated);
    addContextListener(ChatUpdateEvent::EVENT_CHAT_UPDATE, &GamePageMediator::chatUpdated);

    // The base already relays Back. Without this the event would reach the bus by that route as
    // well as through leaveThenBack.
    stopRelaying(PageEvent::BACK_PAGE);
    addViewListener(PageEvent::BACK_PAGE, &GamePageMediator::leaveThenBack);
    relay(GameUpdateEvent::TAKE_TURN, GameUpdateEvent::CANCEL_GAME, ChatUpdateEvent::SEND_MESSAGE,
          LoadingStatusEvent::COMPLETE, LoadingStatusEvent::START);
    addViewListener(FacebookPostEvent::POST_TO_FACEBOOK, &GamePageMediator::postToFacebook);
}

void GamePageMediator::onRemove() {
    // The page can go while a post is still unanswered, and its result must not reach a page that
    // has left.
    stopHearingPostResults();
}

void GamePageMediator::turnTaken(const GameUpdateEvent& event) {
    view().updateBoardOnTurnTaken(event.gameVO, event.moveVO);
}

void GamePageMediator::turnFailed() {
    view().turnFailed();
}

void GamePageMediator::chatUpdated(const ChatUpdateEvent& event) {
    view().updateChatOnBoard(event);
}

void GamePageMediator::leaveThenBack(const platform::Event& event) {
    // The room is left before Back goes out, since Back may replace this page.
    dispatch(JoinOrLeaveRoomEvent(JoinOrLeaveRoomEvent::LEAVE_ROOM));
    passOnEvent(event);
}

void GamePageMediator::postToFacebook(const FacebookPostEvent& event) {
    // Listening starts before the request is passed on, so even an immediate answer is heard.
    // Other pages post too, and their results do not concern this one.
    addContextListener(FacebookPostEvent::POST_COMPLETE, &GamePageMediator::postCompleted);
    addContextListener(FacebookPostEvent::POST_FAILED, &GamePageMediator::postFailed);
    passOnEvent(event);
}

void GamePageMediator::postCompleted() {
    // Either result ends the wait for both; a listener left behind would react to some later post.
    stopHearingPostResults();
    dispatch(LoadingStatusEvent(LoadingStatusEvent::COMPLETE));
    view().postComplete(true);
}

void GamePageMediator::postFailed() {
    stopHearingPostResults();
    dispatch(LoadingStatusEvent(LoadingStatusEvent::COMPLETE));
    view().postComplete(false);
}

void GamePageMediator::stopHearingPostResults() {
    removeContextListener(FacebookPostEvent::POST_COMPLETE, &GamePageMediator::postCompleted);
    removeContextListener(FacebookPostEvent::POST_FAILED, &GamePageMediator::postFailed);
}

}  // namespace tessaro
