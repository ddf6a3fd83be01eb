#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>

namespace syndar {

/// A client, an account or a room: whatever holds attributes and dispatches their `AttributeEvent`s.
class AttributeOwner : public platform::EventDispatcher {
public:
    [[nodiscard]] virtual std::string toString() const = 0;
};

}  // namespace syndar
