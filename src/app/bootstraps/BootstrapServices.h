#pragma once

namespace platform {
class Injector;
}

namespace tessaro {

/// Says what stands behind each service interface, by what the device has to offer. The game service is not among
/// them: the start-up check binds it.
class BootstrapServices {
public:
    explicit BootstrapServices(platform::Injector& injector);
};

}  // namespace tessaro
