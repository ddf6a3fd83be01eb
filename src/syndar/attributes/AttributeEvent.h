#pragma once

#include "platform/events/Event.h"
#include "syndar/attributes/Attribute.h"
#include "syndar/utils/EventText.h"
#include "syndar/utils/OptionalText.h"

#include <string>
#include <utility>

namespace syndar {

/// What an `AttributeEvent` carries. Only a result has a status.
struct AttributeEventPayload {
    Attribute changedAttr;
    OptionalText status{};
};

/// A change of an attribute, or the result of a request to change it. A result names only the attribute and its scope.
class AttributeEvent final : public platform::Event {
public:
    using Type = platform::EventType<AttributeEvent>;

    static constexpr Type UPDATE{"UPDATE"};
    static constexpr Type DELETE{"DELETE"};
    static constexpr Type SET_RESULT{"SET_RESULT"};
    static constexpr Type DELETE_RESULT{"DELETE_RESULT"};

    AttributeEvent(Type type, AttributeEventPayload payload) : Event(type), _payload(std::move(payload)) {}

    [[nodiscard]] const Attribute& getChangedAttr() const { return _payload.changedAttr; }
    [[nodiscard]] const OptionalText& getStatus() const { return _payload.status; }

    [[nodiscard]] std::string toString() const { return describeEvent("AttributeEvent", *this); }

private:
    AttributeEventPayload _payload;
};

}  // namespace syndar
