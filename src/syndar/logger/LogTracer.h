#pragma once

#include "platform/events/Owner.h"

namespace syndar {

class Logger;

/// Copies a logger's history, and then each of its lines, to the program's debug output.
class LogTracer final : public platform::Owner {
public:
    explicit LogTracer(Logger& log);
};

}  // namespace syndar
