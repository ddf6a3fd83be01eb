/*
 * Decides which command runs for which event. The constructor passes the command map to one helper
 * for each area of the app, and the helpers tie commands to event types, mostly through the small
 * map template. Several commands serve a whole group of events, requests and answers alike, so an
 * event's group here shows where its handling is to be found. Where two commands share an event,
 * the order of mapping can matter.
 */
#include "app/bootstraps/BootstrapCommands.h"

#include "app/commands/AdvertisementCommandAndroidOnly.h"
#include "app/commands/ChangePageCommand.h"
#include "app/commands/ChangePasswordCommand.h"
#include "app/commands/CreateAccountCommand.h"
#include "app/commands/CreateTexturesInFactoryCommand.h"
#include "app/commands/CurrentGameChatCommand.h"
#include "app/commands/CurrentGameUpdateCommand.h"
#include "app/commands/DisconnectionPanelCommand.h"
#include "app/commands/GameListCommand.h"
#include "app/commands/HandleCreateGameCommand.h"
#include "app/commands/HandleJoinOrLeaveGameCommand.h"
#include "app/commands/HandleServiceMappingBeforeCreatingGameCommand.h"
#include "app/commands/HandleUserStatsCommand.h"
#include "app/commands/LoadingDialVisualCommand.h"
#include "app/commands/LoginAttemptCommand.h"
#include "app/commands/LoginToFacebookCommand.h"
#include "app/commands/OneShotInitCommand.h"
#include "app/commands/PostToFacebookCommand.h"
#include "app/commands/PushNotificationRecievedCommand.h"
#include "app/commands/ResizePlayAreaForAdvertisements.h"
#include "app/commands/SendEmailCommand.h"
#include "app/commands/ServerConnectionCommand.h"
#include "app/commands/ServerLoginCommand.h"
#include "app/commands/StartupCommand.h"
#include "app/commands/StoreCurrentUserIDCommand.h"
#include "app/commands/UpdateBackgroundCommand.h"
#include "app/commands/UpdateCurrentSoundSettingCommand.h"
#include "app/commands/ValidateFriendsListCommand.h"
#include "app/events/AccountCreationEvent.h"
#include "app/events/AdvertisementEvent.h"
#include "app/events/BackgroundColourEvent.h"
#include "app/events/ChangePasswordEvent.h"
#include "app/events/ChatUpdateEvent.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/DisconnectionPanelEvent.h"
#include "app/events/FacebookFriendListEvent.h"
#include "app/events/FacebookLoginEvent.h"
#include "app/events/FacebookPostEvent.h"
#include "app/events/GameListEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/LoginEvent.h"
#include "app/events/SendTessaroEmailEvent.h"
#include "app/events/SoundSettingEvent.h"
#include "app/events/TessaroPushNotificationEvent.h"
#include "app/events/TextureFactoryEvent.h"
#include "app/events/UserStatsDataEvent.h"
#include "app/modules/pagecontroller/PageControllerCommand.h"
#include "app/modules/pagecontroller/PageControllerStartupCommand.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/modules/pagecontroller/RouteEvent.h"
#include "app/modules/pagecontroller/RouteVO.h"
#include "platform/injection/CommandMap.h"
#include "platform/injection/Context.h"

namespace tessaro {

using platform::CommandMap;

namespace {

// Makes one mapEvent call for each type, from left to right. The event classes are deduced one by
// one, so a single call may mix them, while the command must be named. No Runs value is passed on,
// which is why mappings meant to run once call mapEvent directly.
template <class C, class... EventClasses>
void map(CommandMap& commands, platform::EventType<EventClasses>... types) {
    (commands.mapEvent<C>(types), ...);
}

// Start-up goes in two steps: STARTUP_COMPLETE runs the first three commands, and StartupCommand
// waits until the textures have been generated.
void mapStartUp(CommandMap& commands) {
    commands.mapEvent<OneShotInitCommand>(platform::Context::STARTUP_COMPLETE, CommandMap::Runs::Once);
    commands.mapEvent<PageControllerStartupCommand>(platform::Context::STARTUP_COMPLETE, CommandMap::Runs::Once);
    commands.mapEvent<CreateTexturesInFactoryCommand>(platform::Context::STARTUP_COMPLETE, CommandMap::Runs::Once);
    commands.mapEvent<StartupCommand>(TextureFactoryEvent::TEXTURES_GENERATED, CommandMap::Runs::Once);
    // Mapped without Runs::Once, so StartupCommand runs again at later reconnections, though
    // TEXTURES_GENERATED sets it off a single time.
    map<StartupCommand>(commands, ConnectionServiceEvent::RECONNECT);
}

void mapConnection(CommandMap& commands) {
    // CONNECTION_ESTABLISHED has two commands. The play area is resized at the first connection
    // only, while ServerConnectionCommand below also hears of later ones.
    commands.mapEvent<ResizePlayAreaForAdvertisements>(ConnectionServiceEvent::CONNECTION_ESTABLISHED,
                                                       CommandMap::Runs::Once);
    // The request to connect and its possible outcomes go to the same command.
    map<ServerConnectionCommand>(
        commands, ConnectionServiceEvent::CONNECT, ConnectionServiceEvent::CONNECTION_ESTABLISHED,
        ConnectionServiceEvent::CONNECTION_HAS_FAILED, ConnectionServiceEvent::SERVER_KILL_CONNECT);
    map<LoadingDialVisualCommand>(commands, LoadingStatusEvent::START);
    map<DisconnectionPanelCommand>(commands, DisconnectionPanelEvent::SHOW_PANEL);
}

void mapFacebook(CommandMap& commands) {
    map<LoginToFacebookCommand>(commands, FacebookLoginEvent::LOGIN_TO_FACEBOOK);
    map<PostToFacebookCommand>(commands, FacebookPostEvent::POST_TO_FACEBOOK);
    // Both events reach one command, so the difference between updating with validation and
    // validating alone has to come from the event.
    map<ValidateFriendsListCommand>(commands, FacebookFriendListEvent::UPDATE_AND_VALIDATE_FRIENDS_LIST,
                                    FacebookFriendListEvent::VALIDATE_FRIENDS_LIST);
}

void mapAccount(CommandMap& commands) {
    // Takes the login requests, along with logout and the notice of a login elsewhere. The
    // outcomes go to other commands: RESPONSE_EMAIL_CHECKED to StoreCurrentUserIDCommand, and
    // ATTEMPT_SUCCESS and ATTEMPT_FAILED to LoginAttemptCommand.
    map<ServerLoginCommand>(commands, LoginEvent::ATTEMPT_FACEBOOK_LOGIN, LoginEvent::USER_LOGGED_IN_ELSEWHERE,
                            LoginEvent::ATTEMPT_EMAIL_CHECK, LoginEvent::ATTEMPT_EMAIL_LOGIN, LoginEvent::LOGOUT);
    map<StoreCurrentUserIDCommand>(commands, LoginEvent::RESPONSE_EMAIL_CHECKED);
    map<CreateAccountCommand>(commands, AccountCreationEvent::GOTO_ACCOUNT_CREATION,
                              AccountCreationEvent::CREATE_ACCOUNT_EMAIL,
                              AccountCreationEvent::ACCOUNT_CREATION_SUCCESS);
    map<LoginAttemptCommand>(commands, LoginEvent::ATTEMPT_SUCCESS, LoginEvent::ATTEMPT_FAILED);
    map<ChangePasswordCommand>(commands, ChangePasswordEvent::CHANGE_PASSWORD);
    // Score requests and their answers meet in one command: REQUEST_TODAYS_SCORES and
    // RECEIVE_TODAYS_SCORES both come here.
    map<HandleUserStatsCommand>(commands, UserStatsDataEvent::UPDATE_STATS, UserStatsDataEvent::REQUEST_STATS,
                                UserStatsDataEvent::REQUEST_TODAYS_SCORES, UserStatsDataEvent::REQUEST_ALL_TIME_SCORES,
                                UserStatsDataEvent::RECEIVE_TODAYS_SCORES, UserStatsDataEvent::RECEIVE_ALL_TIME_SCORES);
}

void mapGames(CommandMap& commands) {
    // CREATE_GAME and PRE_JOIN_ROOM run the service mapping, while CREATE and JOIN_ROOM run the
    // commands that handle the game itself. Sending one of the latter directly passes over the
    // mapping. The names are close, and both creation events belong to CreateGameEvent, so a
    // mix-up would still compile.
    map<HandleServiceMappingBeforeCreatingGameCommand>(commands, CreateGameEvent::CREATE_GAME);
    map<HandleServiceMappingBeforeCreatingGameCommand>(commands, JoinOrLeaveRoomEvent::PRE_JOIN_ROOM,
                                                       JoinOrLeaveRoomEvent::LEAVE_PASS_AND_PLAY_ROOM);
    map<HandleCreateGameCommand>(commands, CreateGameEvent::CREATE, CreateGameEvent::INVITE_WITH_FACEBOOK,
                                 CreateGameEvent::INVITE_WITH_EMAIL);
    // Leaving a pass-and-play room is not handled here but by the service mapping command above,
    // under an event of its own.
    map<HandleJoinOrLeaveGameCommand>(commands, JoinOrLeaveRoomEvent::JOIN_ROOM, JoinOrLeaveRoomEvent::LEAVE_ROOM);
    map<GameListCommand>(commands, GameListEvent::REQUEST_ALL, GameListEvent::RECEIVED_GAME_LIST,
                         GameListEvent::UPDATE_SINGLE_GAME, GameListEvent::LISTEN_FOR_UPDATES_TO_INDIVIDUAL_GAMES,
                         GameListEvent::STOP_LISTENING_FOR_UPDATES_TO_INDIVIDUAL_GAMES);
    // TAKE_TURN and TURN_TAKEN are separate events with the same command, so the command has to
    // tell them apart.
    map<CurrentGameUpdateCommand>(commands, GameUpdateEvent::JOIN_GAME, GameUpdateEvent::TURN_TAKEN,
                                  GameUpdateEvent::TAKE_TURN, GameUpdateEvent::CANCEL_GAME,
                                  GameUpdateEvent::DELETE_GAME);
    map<CurrentGameChatCommand>(commands, ChatUpdateEvent::SEND_MESSAGE);
    map<SendEmailCommand>(commands, SendTessaroEmailEvent::SEND_INVITE_EMAIL);
}

void mapDevice(CommandMap& commands) {
    map<UpdateBackgroundCommand>(commands, BackgroundColourEvent::DRAW_BACKGROUND,
                                 BackgroundColourEvent::CHANGE_COLOUR);
    map<UpdateCurrentSoundSettingCommand>(commands, SoundSettingEvent::CHANGE_SOUND_SETTING);
    map<PushNotificationRecievedCommand>(commands, TessaroPushNotificationEvent::NOTIFICATION_RECEIEVED,
                                         TessaroPushNotificationEvent::TOKEN_REVEIVED);
    // There is no platform test at this point: the mapping is made wherever the app runs, whatever
    // the command's name suggests.
    map<AdvertisementCommandAndroidOnly>(commands, AdvertisementEvent::TURN_ADVERTS_ON,
                                         AdvertisementEvent::TURN_ADVERTS_OFF,
                                         AdvertisementEvent::INITIALISE_ADVERT_ENVIRONMENT);
}

// Page events are read from the route table, so a page added to PAGE_ROUTES gets both commands
// without a change here, and a page in no route gets neither.
void mapPages(CommandMap& commands) {
    for (const RouteVO& route : PageEvent::PAGE_ROUTES) {
        for (const PageName page : route.events) {
            // The controller tears the old page down before the factory builds the new one.
            map<PageControllerCommand>(commands, page);
            map<ChangePageCommand>(commands, page);
        }
    }
    // These events go to the controller alone. ChangePageCommand is tied only to the pages listed
    // in the routes.
    map<PageControllerCommand>(commands, PageEvent::NEXT_PAGE, PageEvent::BACK_PAGE, RouteEvent::START_ROUTE);
}

}  // namespace

// The mappings live in the command map and nothing is kept here, so this object may be dropped at
// once. The helpers name no event in common, so their order is free; the order that counts is the
// one inside a helper, as in mapPages.
BootstrapCommands::BootstrapCommands(platform::CommandMap& commands) {
    mapStartUp(commands);
    mapConnection(commands);
    mapFacebook(commands);
    mapAccount(commands);
    mapGames(commands);
    mapDevice(commands);
    mapPages(commands);
}

}  // namespace tessaro
