#pragma once

#include "app/settings/Settings.h"
#include "platform/extensions/Extensions.h"

#include <functional>

namespace platform {
class Injector;
}

namespace tessaro {

/// What the app is given by whoever starts it.
struct Environment {
    Settings settings;
    platform::Extensions extensions;

    /// If set, runs after the bootstraps and before anything is built, and may replace any of their bindings.
    std::function<void(platform::Injector&)> adjustBindings;
};

}  // namespace tessaro
