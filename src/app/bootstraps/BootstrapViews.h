#pragma once

namespace platform {
class MediatorMap;
}

namespace tessaro {

/// Says which mediator each view gets.
class BootstrapViews {
public:
    explicit BootstrapViews(platform::MediatorMap& mediators);
};

}  // namespace tessaro
