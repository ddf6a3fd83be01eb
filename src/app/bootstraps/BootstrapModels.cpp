/*
 * Binds the model interfaces in the injector. Two models are built here and handed over as
 * finished values, because their constructors take data; the other six are mapped by class as
 * singletons.
 */
#include "app/bootstraps/BootstrapModels.h"

#include "app/models/AdvertsSettingsModel.h"
#include "app/models/ConnectionServiceModel.h"
#include "app/models/ConnectionStateModel.h"
#include "app/models/CurrentGameModel.h"
#include "app/models/GameListModel.h"
#include "app/models/ScaleFactorModel.h"
#include "app/models/UserStatsModel.h"
#include "app/modules/pagecontroller/PageControllerModel.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/settings/Settings.h"
#include "platform/injection/Injector.h"

namespace tessaro {

BootstrapModels::BootstrapModels(platform::Injector& injector) {
    injector.mapValue<IPageControllerModel>(std::make_shared<PageControllerModel>(PageEvent::PAGE_ROUTES));
    // Settings is fetched from the injector right here, so it must be mapped before this
    // constructor runs.
    injector.mapValue<IScaleFactorModel>(std::make_shared<ScaleFactorModel>(injector.get<Settings>().device));
    injector.mapSingleton<IUserStatsModel, UserStatsModel>();
    injector.mapSingleton<IGameListModel, GameListModel>();
    injector.mapSingleton<ICurrentGameModel, CurrentGameModel>();
    injector.mapSingleton<IAdvertsSettingsModel, AdvertsSettingsModel>();
    injector.mapSingleton<IConnectionStateModel, ConnectionStateModel>();
    injector.mapSingleton<IConnectionServiceModel, ConnectionServiceModel>();
}

}  // namespace tessaro
