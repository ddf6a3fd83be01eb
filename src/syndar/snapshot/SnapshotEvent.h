#pragma once

#include "platform/events/Event.h"
#include "syndar/utils/EventText.h"

#include <memory>
#include <string>
#include <utility>

namespace syndar {

class Snapshot;

/// A reply to a snapshot's request has been stored: its data, or its status.
class SnapshotEvent final : public platform::Event {
public:
    using Type = platform::EventType<SnapshotEvent>;

    static constexpr Type LOAD{"LOAD"};
    static constexpr Type STATUS{"STATUS"};

    SnapshotEvent(Type type, std::shared_ptr<Snapshot> target) : Event(type), _target(std::move(target)) {}

    [[nodiscard]] const std::shared_ptr<Snapshot>& target() const { return _target; }

    [[nodiscard]] std::string toString() const { return describeEvent("SnapshotEvent", *this); }

private:
    std::shared_ptr<Snapshot> _target;
};

}  // namespace syndar
