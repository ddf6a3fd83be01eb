#pragma once

#include <optional>
#include <string_view>

namespace syndar {

/// The rules that a name or value must meet before a request that carries it is sent.
struct Validator final {
    using Text = std::optional<std::string_view>;

    /// A full room id, qualifier included.
    [[nodiscard]] static bool isValidResolvedRoomID(Text value);
    /// A simple room id, without qualifier.
    [[nodiscard]] static bool isValidRoomID(Text value);
    [[nodiscard]] static bool isValidRoomQualifier(Text value);
    [[nodiscard]] static bool isValidPassword(Text value);
    [[nodiscard]] static bool isValidAttributeName(Text value);
    [[nodiscard]] static bool isValidAttributeValue(Text value);
    /// None stands for the global scope; the empty text does not.
    [[nodiscard]] static bool isValidAttributeScope(Text value);
    [[nodiscard]] static bool isValidModuleName(Text value);
};

}  // namespace syndar
