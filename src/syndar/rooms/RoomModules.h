#pragma once

#include <string>
#include <vector>

namespace syndar {

/// The server-side modules to attach to a room that is being created, in order. The types are the server's words.
class RoomModules {
public:
    void addModule(std::string identifier, std::string type);

    [[nodiscard]] const std::vector<std::string>& getIdentifiers() const { return _identifiers; }
    [[nodiscard]] const std::vector<std::string>& getTypes() const { return _types; }
    [[nodiscard]] std::string serialize() const;

private:
    std::vector<std::string> _identifiers;
    std::vector<std::string> _types;
};

}  // namespace syndar
