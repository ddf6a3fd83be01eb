#pragma once

namespace platform {
class CommandMap;
}

namespace tessaro {

/// Says which commands run for which event. Several commands of one event run in the order of their mapping.
class BootstrapCommands {
public:
    explicit BootstrapCommands(platform::CommandMap& commands);
};

}  // namespace tessaro
