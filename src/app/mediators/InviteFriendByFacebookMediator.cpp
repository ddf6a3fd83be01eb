/*
 * Runs the page on which a Facebook friend is invited. On registering it sets up its listeners and
 * then asks for the friend list, which comes back as an event and is handed to the page. A choice
 * leaves as either a post or a new game, and each adds its own pair of answer listeners before it
 * is dispatched and removes them once an answer comes.
 */
#include "app/mediators/InviteFriendByFacebookMediator.h"

#include "app/events/ConnectionServiceEvent.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/FacebookFriendListEvent.h"
#include "app/events/FacebookPostEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/vos/FacebookFriendList.h"

namespace tessaro {

void InviteFriendByFacebookMediator::onRegister() {
    BasePageMediator::onRegister();
    addViewListener(FacebookPostEvent::POST_TO_FACEBOOK, &InviteFriendByFacebookMediator::requestPost);
    addViewListener(CreateGameEvent::CREATE_GAME, &InviteFriendByFacebookMediator::requestGame);
    addContextListener(FacebookFriendListEvent::VALIDATE_FRIENDS_LIST_COMPLETE,
                       &InviteFriendByFacebookMediator::friendsArrived);
    // No list comes once the load has failed or the link is gone.
    const auto stopLoading = [this] { view().stopLoading(); };
    // Three different events can mean that the list will not come. All of them stop the page's own
    // loading display, which would otherwise go on without end.
    addContextListener(LoadingStatusEvent::FAILED, stopLoading);
    addContextListener(ConnectionServiceEvent::SERVER_KILL_CONNECT, stopLoading);
    addContextListener(ConnectionServiceEvent::CONNECTION_HAS_FAILED, stopLoading);
    // The request comes last, when every listener above is in place, so that a list available at
    // once is not lost.
    dispatch(FacebookFriendListEvent(FacebookFriendListEvent::UPDATE_AND_VALIDATE_FRIENDS_LIST));
}

void InviteFriendByFacebookMediator::friendsArrived(const FacebookFriendListEvent& event) {
    // An event without a list is treated as an empty list, so the page still gets its update.
    view().updateFriendsList(event.friendList.value_or(FacebookFriendList{}));
}

void InviteFriendByFacebookMediator::requestPost(const FacebookPostEvent& event) {
    // These are added per post, since posts are also made from other pages.
    addContextListener(FacebookPostEvent::POST_COMPLETE, &InviteFriendByFacebookMediator::postResult);
    addContextListener(FacebookPostEvent::POST_FAILED, &InviteFriendByFacebookMediator::postResult);
    dispatch(event);
}

void InviteFriendByFacebookMediator::requestGame(const CreateGameEvent& event) {
    addContextListener(CreateGameEvent::CANT_AFFORD_GAME, &InviteFriendByFacebookMediator::handleCantAffordGame);
    addContextListener(CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT,
                       &InviteFriendByFacebookMediator::notTessaroEmailAdd);
    // START goes out before the request. The other way round, a refusal given at once would send
    // its FAILED first, and the START after it would leave the loading notice up.
    dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
    dispatch(event);
}

void InviteFriendByFacebookMediator::postResult() {
    // Closes any loading notice before the page reacts to the result.
    dispatch(LoadingStatusEvent(LoadingStatusEvent::COMPLETE));
    removeContextListener(FacebookPostEvent::POST_COMPLETE, &InviteFriendByFacebookMediator::postResult);
    removeContextListener(FacebookPostEvent::POST_FAILED, &InviteFriendByFacebookMediator::postResult);
    view().inviteSent();
}

void InviteFriendByFacebookMediator::handleCantAffordGame() {
    view().cantAffordGame();
    dispatch(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    stopHearingCreateAnswers();
}

void InviteFriendByFacebookMediator::notTessaroEmailAdd() {
    // One refusal settles the request, so the listener for the other kind goes as well.
    stopHearingCreateAnswers();
    dispatch(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    view().userDoesntHaveAccount();
}

void InviteFriendByFacebookMediator::stopHearingCreateAnswers() {
    // The pair removed here must match the pair added in requestGame; a new kind of refusal needs
    // a line in both.
    removeContextListener(CreateGameEvent::CANT_AFFORD_GAME, &InviteFriendByFacebookMediator::handleCantAffordGame);
    removeContextListener(CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT,
                          &InviteFriendByFacebookMediator::notTessaroEmailAdd);
}

}  // namespace tessaro
