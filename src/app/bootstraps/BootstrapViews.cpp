/*
 * Pairs each view class with the mediator class that serves it, so that the mediator map can pick
 * the right mediator for a view. The constructor only registers the pairs and builds no view or
 * mediator itself. A view class that is missing from this table gets no mediator through it, so a
 * new page needs a line of its own.
 */
#include "app/bootstraps/BootstrapViews.h"

#include "app/mediators/CreditsPageMediator.h"
#include "app/mediators/DisconnectionPanelMediator.h"
#include "app/mediators/GamePageMediator.h"
#include "app/mediators/HomePageMediator.h"
#include "app/mediators/InviteFriendByFacebookMediator.h"
#include "app/mediators/LoadingPanelMediator.h"
#include "app/mediators/LoginPageMediator.h"
#include "app/mediators/PlayerDetailsHeaderMediator.h"
#include "app/mediators/SettingsPageMediator.h"
#include "app/mediators/StatsPageMediator.h"
#include "app/modules/pagecontroller/BasePageMediator.h"
#include "app/views/DisconnectionPanel.h"
#include "app/views/FirstTimeLoadingPage.h"
#include "app/views/panels/LoadingPanel.h"
#include "platform/injection/MediatorMap.h"

namespace tessaro {

BootstrapViews::BootstrapViews(platform::MediatorMap& mediators) {
    // The first loading page is given the base page mediator as it is; each of the other views
    // names a more specific one.
    mediators.mapView<FirstTimeLoadingPage, BasePageMediator>();
    mediators.mapView<HeaderPlayerInfoView, PlayerDetailsHeaderMediator>();
    mediators.mapView<LoadingPanel, LoadingPanelMediator>();
    mediators.mapView<DisconnectionPanel, DisconnectionPanelMediator>();
    mediators.mapView<LoginPage, LoginPageMediator>();
    mediators.mapView<HomePage, HomePageMediator>();
    mediators.mapView<GamePage, GamePageMediator>();
    mediators.mapView<InviteByFacebookPage, InviteFriendByFacebookMediator>();
    mediators.mapView<SettingsPage, SettingsPageMediator>();
    mediators.mapView<TessaroCreditsPage, CreditsPageMediator>();
    mediators.mapView<StatsPage, StatsPageMediator>();
}

}  // namespace tessaro
