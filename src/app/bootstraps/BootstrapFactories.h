#pragma once

namespace platform {
class Injector;
}

namespace tessaro {

/// Says what stands behind each texture factory interface.
class BootstrapFactories {
public:
    explicit BootstrapFactories(platform::Injector& injector);
};

}  // namespace tessaro
