/*
 * Wires the app together in a fixed order. The environment's objects are bound first, the
 * bootstraps then fill the injector, the command map and the mediator map, and the caller's
 * adjustments follow. The base class's start-up comes last, because it sets off commands that
 * depend on those bindings.
 */
#include "app/MainContext.h"

#include "app/bootstraps/BootstrapClassAliases.h"
#include "app/bootstraps/BootstrapCommands.h"
#include "app/bootstraps/BootstrapFactories.h"
#include "app/bootstraps/BootstrapModels.h"
#include "app/bootstraps/BootstrapServices.h"
#include "app/bootstraps/BootstrapViews.h"
#include "app/commands/CheckForBackButtonCommand.h"
#include "app/constants/TessaroCopyConstants.h"
#include "platform/display/Stage.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/KeychainStore.h"
#include "platform/runtime/LocalStores.h"

namespace tessaro {

void MainContext::startup() {
    // Must come first: the aliases below are registered on the LocalStores that this binds.
    bindEnvironment();

    const BootstrapClassAliases aliases(injector().get<platform::LocalStores>().aliases());
    const BootstrapModels models(injector());
    const BootstrapServices services(injector());
    const BootstrapFactories factories(injector());
    const BootstrapCommands commands(commandMap());
    const BootstrapViews views(mediatorMap());
    commandMap().mapEvent<CheckForBackButtonCommand>(platform::Stage::BACK_KEY);

    if (_environment.adjustBindings) {
        _environment.adjustBindings(injector());
    }
    Context::startup();
}

void MainContext::bindEnvironment() {
    Settings& settings = _environment.settings;
    injector().mapValue<Settings>(settings);
    injector().mapValue<platform::Extensions>(_environment.extensions);
    injector().mapValue<platform::LocalStores>(std::make_shared<platform::LocalStores>(settings.dataFolder));
    // Bound under the interface, so code that asks for a CredentialStore need not know of the
    // keychain, and adjustBindings can put another store in its place.
    injector().mapValue<platform::CredentialStore>(
        std::make_shared<platform::KeychainStore>(settings.dataFolder, "password"));
    injector().mapSingleton<platform::HttpClient>();

    // Set by a static call rather than a binding, so replacing Settings later in adjustBindings
    // leaves these addresses as they are.
    TessaroCopyConstants::setAddresses(
        {.websiteUrl = settings.websiteURL, .webHostUrl = settings.webRoot(), .supportEmail = settings.supportEmail});
}

}  // namespace tessaro
