#pragma once

namespace platform {
class Injector;
}

namespace tessaro {

/// Says what stands behind each model interface.
class BootstrapModels {
public:
    explicit BootstrapModels(platform::Injector& injector);
};

}  // namespace tessaro
