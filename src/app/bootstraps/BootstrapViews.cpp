#include "app/bootstraps/BootstrapViews.h"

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
#include "app/views/menus/TessaroCreditsPage.h"
#include "app/views/panels/LoadingPanel.h"
#include "platform/injection/MediatorMap.h"

namespace tessaro {

BootstrapViews::BootstrapViews(platform::MediatorMap& mediators) {
    mediators.mapView<FirstTimeLoadingPage, BasePageMediator>();
    mediators.mapView<LoadingPanel, LoadingPanelMediator>();
    mediators.mapView<GamePage, GamePageMediator>();
    mediators.mapView<DisconnectionPanel, DisconnectionPanelMediator>();
    mediators.mapView<HeaderPlayerInfoView, PlayerDetailsHeaderMediator>();
    mediators.mapView<LoginPage, LoginPageMediator>();
    mediators.mapView<InviteByFacebookPage, InviteFriendByFacebookMediator>();
    mediators.mapView<SettingsPage, SettingsPageMediator>();
    // The credits page sends nothing but its header's navigation.
    mediators.mapView<TessaroCreditsPage, BasePageMediator>();
    mediators.mapView<StatsPage, StatsPageMediator>();
    mediators.mapView<HomePage, HomePageMediator>();
}

}  // namespace tessaro
