#pragma once

#include "syndar/clients/ClientClass.h"

#include <map>
#include <optional>
#include <string>

namespace syndar {

/// The custom client classes that a `_CLASS` attribute may name. Any client can write that attribute, so only what the
/// application has put here is ever built. It starts empty.
class ClientClassRegistry {
public:
    /// Replaces an earlier class of the same name.
    void add(const ClientClass& clientClass) { _classes.insert_or_assign(clientClass.name, clientClass); }

    [[nodiscard]] std::optional<ClientClass> find(const std::string& name) const {
        const auto found = _classes.find(name);
        return found == _classes.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, ClientClass> _classes;
};

}  // namespace syndar
