#pragma once

#include <string>

namespace syndar {

/// A module that runs on the server.
struct ModuleDefinition {
    std::string id;
    std::string type;
    std::string source;

    friend bool operator==(const ModuleDefinition&, const ModuleDefinition&) = default;
};

}  // namespace syndar
