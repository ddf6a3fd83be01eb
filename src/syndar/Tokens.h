#pragma once

#include <string_view>

namespace syndar {

/// The separators and reserved attribute names of the protocol's text forms.
struct Tokens final {
    /// Separates the items of a list that is packed into one argument.
    static constexpr std::string_view RS = "|";
    static constexpr std::string_view WILDCARD = "*";
    /// The scope of an attribute that belongs to no room.
    static constexpr std::string_view GLOBAL_ATTR = "";

    static constexpr std::string_view CUSTOM_CLASS_ATTR = "_CLASS";
    static constexpr std::string_view MAX_CLIENTS_ATTR = "_MAX_CLIENTS";
    static constexpr std::string_view REMOVE_ON_EMPTY_ATTR = "_DIE_ON_EMPTY";
    static constexpr std::string_view PASSWORD_ATTR = "_PASSWORD";
    static constexpr std::string_view ROLES_ATTR = "_ROLES";
};

}  // namespace syndar
