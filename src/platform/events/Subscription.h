#pragma once

#include "platform/events/Owner.h"

#include <memory>

namespace platform {

/// Holds listeners for code that is not itself an owner, or that wants to end some of its listeners together. They end
/// when the subscription is cancelled, replaced or destroyed.
class Subscription {
public:
    /// The owner to register callbacks for.
    [[nodiscard]] Owner& owner() {
        if (!_owner) {
            _owner = std::make_unique<Owner>();
        }
        return *_owner;
    }

    void cancel() { _owner.reset(); }
    [[nodiscard]] bool isActive() const { return _owner != nullptr; }

private:
    std::unique_ptr<Owner> _owner;
};

}  // namespace platform
