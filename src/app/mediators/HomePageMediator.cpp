/*
 * Links the home page with the bus, the connection service and the scheduler. Game lists flow in
 * and are held back briefly while the page is new; requests flow out, some with a loading notice
 * or with listeners for a refusal. The two refusals share one pair of listeners, put in place
 * before a request leaves and taken away when either arrives.
 */
#include "app/mediators/HomePageMediator.h"

#include "app/events/ConnectionServiceEvent.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/FacebookPostEvent.h"
#include "app/events/GameListEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/SendTessaroEmailEvent.h"
#include "app/models/IConnectionServiceModel.h"
#include "app/services/IServerConnectionService.h"

#include <utility>

namespace tessaro {

void HomePageMediator::onRegister() {
    // The settling time counts from here, so the clock is read before any listener can deliver a
    // list.
    _addedToStageAt = _scheduler.now();
    BasePageMediator::onRegister();
    // Whatever the last page waited for is over.
    dispatch(LoadingStatusEvent(LoadingStatusEvent::COMPLETE));
    addContextListener(GameListEvent::GAME_LIST_UPDATED, &HomePageMediator::gotGamesList);

    addViewListener(CreateGameEvent::CREATE_GAME, &HomePageMediator::handleCreateGame);
    addViewListener(CreateGameEvent::INVITE_WITH_EMAIL, &HomePageMediator::handleCreateGame);
    addViewListener(CreateGameEvent::INVITE_WITH_FACEBOOK, &HomePageMediator::handleCreateGame);
    addViewListener(JoinOrLeaveRoomEvent::PRE_JOIN_ROOM, &HomePageMediator::handleJoinGame);
    addViewListener(SendTessaroEmailEvent::SEND_INVITE_EMAIL, &HomePageMediator::handleSendInvite);
    relay(GameListEvent::REQUEST_ALL, GameListEvent::LISTEN_FOR_UPDATES_TO_INDIVIDUAL_GAMES,
          GameListEvent::STOP_LISTENING_FOR_UPDATES_TO_INDIVIDUAL_GAMES, GameUpdateEvent::DELETE_GAME,
          LoadingStatusEvent::START, FacebookPostEvent::POST_TO_FACEBOOK, ConnectionServiceEvent::RECONNECT);
}

void HomePageMediator::onRemove() {
    // Sent whether or not the page had asked for such updates, so that none keep coming for a page
    // that is gone.
    dispatch(GameListEvent(GameListEvent::STOP_LISTENING_FOR_UPDATES_TO_INDIVIDUAL_GAMES));
    BasePageMediator::onRemove();
}

void HomePageMediator::gotGamesList(const GameListEvent& event) {
    // An event may carry no list, and a list may come before the page has built its views; both
    // are dropped.
    if (!view().isBuilt() || !event.gameList) {
        return;
    }
    if (_scheduler.now() - _addedToStageAt >= SETTLING_TIME) {
        view().updateListOfGames(*event.gameList);
        return;
    }
    // One redraw draws whichever list came last.
    if (std::exchange(_waitingList, event.gameList) == nullptr) {
        // Only the list that finds the slot empty starts a timer. Lists at 200 ms and 600 ms after
        // arrival lead to one redraw, at 700 ms, showing the second; a list at 800 ms with nothing
        // waiting is drawn directly.
        _scheduler.after(REDRAW_DELAY, this, [this] {
            // The slot is emptied even when the page is no longer built, so a later early list can
            // start a new timer.
            if (const auto list = std::exchange(_waitingList, nullptr); view().isBuilt()) {
                view().updateListOfGames(*list);
            }
        });
    }
}

void HomePageMediator::handleCreateGame(const CreateGameEvent& event) {
    // The listeners go in before the request does, or a refusal given at once would be missed.
    listenForRefusals();
    // Choosing a Facebook friend comes next, on a page of its own, and nothing is waited for.
    if (event.type() != CreateGameEvent::INVITE_WITH_FACEBOOK) {
        dispatch(LoadingStatusEvent(LoadingStatusEvent::START));
    }
    passOnEvent(event);
}

void HomePageMediator::handleJoinGame(const platform::Event& event) {
    // A game may be refused for lack of coins on joining too.
    listenForRefusals();
    passOnEvent(event);
}

void HomePageMediator::handleSendInvite(const SendTessaroEmailEvent& event) {
    // No answer comes from the server; only a link that is down tells that nothing can go.
    const bool canSend = _services.syndarConnectionService().isConnected();
    if (canSend) {
        passOnEvent(event);
    }
    // The page is answered in both cases. True means that the request was passed on, not that the
    // mail arrived.
    view().inviteEmailAnswered(canSend);
}

void HomePageMediator::listenForRefusals() {
    addContextListener(CreateGameEvent::CANT_AFFORD_GAME, &HomePageMediator::handleCantAffordGame);
    addContextListener(CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT, &HomePageMediator::handleEmailNotLinked);
}

void HomePageMediator::stopListeningForRefusals() {
    removeContextListener(CreateGameEvent::CANT_AFFORD_GAME, &HomePageMediator::handleCantAffordGame);
    removeContextListener(CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT,
                          &HomePageMediator::handleEmailNotLinked);
}

void HomePageMediator::handleCantAffordGame() {
    // Both listeners go before anything is dispatched or shown, so one refusal is reported once.
    stopListeningForRefusals();
    // FAILED ends the loading notice that was started with the request.
    dispatch(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    view().cantAffordGame();
}

void HomePageMediator::handleEmailNotLinked() {
    stopListeningForRefusals();
    dispatch(LoadingStatusEvent(LoadingStatusEvent::FAILED));
    view().notATessaroAccount();
}

}  // namespace tessaro
