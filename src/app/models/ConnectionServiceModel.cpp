#include "app/models/ConnectionServiceModel.h"

#include "app/services/IPassAndPlayGamesService.h"
#include "app/services/PassAndPlayConnectionService.h"
#include "app/services/SyndarConnectionService.h"
#include "app/vos/IServerSettingsVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/LocalStores.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Scheduler.h"

namespace tessaro {

void ConnectionServiceModel::init(platform::Injector& injector) {
    // The services are younger than this model, and so are their dependencies, which they must not outlive.
    _online = &injector.keep(createOnlineService(injector));
    _passAndPlay = &injector.keep(injector.create<PassAndPlayConnectionService>());
}

std::shared_ptr<IServerConnectionService> ConnectionServiceModel::createOnlineService(platform::Injector& injector) {
    return injector.create<SyndarConnectionService>();
}

}  // namespace tessaro
