#pragma once

#include <cstddef>
#include <string>

namespace platform {

/// What the program runs on. It names neither the user nor the machine.
struct RuntimeDescription {
    std::string name;
    /// The operating system and the runtime's version.
    std::string version;
    std::string hostKind;
    bool isDebugBuild = false;
    std::string sandboxKind;
};

[[nodiscard]] RuntimeDescription describeRuntime();

/// The program's resident memory in bytes; 0 where the system does not tell.
[[nodiscard]] std::size_t memoryInUse();

}  // namespace platform
