#pragma once

#include "syndar/utils/OptionalText.h"

#include <memory>
#include <string>

namespace syndar {

class IClient;

/// One attribute of a client, an account or a room, as events report it.
struct Attribute {
    /// The empty scope is stored as none.
    Attribute(std::string name, OptionalText value, OptionalText oldValue, const OptionalText& scope = {},
              std::shared_ptr<IClient> byClient = nullptr);

    /// The name, behind its scope and a dot unless it is global.
    [[nodiscard]] std::string getQualifiedName() const;
    [[nodiscard]] std::string toString() const;

    std::string name;
    OptionalText value;
    OptionalText oldValue;
    /// A room id, or none for the global scope.
    OptionalText scope;
    /// Who made the change, where the server says so.
    std::shared_ptr<IClient> byClient;
};

/// An attribute's value as it may appear in a log line or an error: a room's password is blanked.
[[nodiscard]] std::string loggableValue(const std::string& name, const OptionalText& value);

}  // namespace syndar
