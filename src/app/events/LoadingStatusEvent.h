/*
 * The type says what happens to the dial, and `progress` travels with it, 0 unless the sender
 * gives a figure.
 */
#pragma once

#include "platform/events/Event.h"

namespace tessaro {

/// Shows and removes the one modal loading dial.
class LoadingStatusEvent final : public platform::Event {
public:
    using Type = platform::EventType<LoadingStatusEvent>;

    static constexpr Type START{"loadStarted"};
    static constexpr Type PROGRESS{"loadProgress"};
    static constexpr Type COMPLETE{"loadComplete"};
    static constexpr Type FAILED{"loadFailedZomg"};

    explicit LoadingStatusEvent(Type type, double progress = 0) : Event(type), progress(progress) {}

    // Kept as given: the constructor neither clamps nor scales it.
    double progress;
};

}  // namespace tessaro
