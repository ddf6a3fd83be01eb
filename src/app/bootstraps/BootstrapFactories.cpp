/*
 * Binds three texture factory interfaces to their concrete classes as singletons, so whoever asks
 * the injector for one of them shares the same factory and its textures.
 */
#include "app/bootstraps/BootstrapFactories.h"

#include "app/factories/CardTextureFactory.h"
#include "app/factories/SlateTextureFactory.h"
#include "app/factories/UITextureFactory.h"
#include "platform/injection/Injector.h"

namespace tessaro {

BootstrapFactories::BootstrapFactories(platform::Injector& injector) {
    injector.mapSingleton<ICardTextureFactory, CardTextureFactory>();
    injector.mapSingleton<ISlateTextureFactory, SlateTextureFactory>();
    injector.mapSingleton<IUITextureFactory, UITextureFactory>();
}

}  // namespace tessaro
