#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <utility>

namespace platform {

/// The fixed names under which record classes are written into the local stores, so that a class can be renamed
/// without losing what players have saved.
class ClassAliases {
public:
    template <class T>
    void registerClassAlias(std::string alias) {
        _aliases.insert_or_assign(typeid(T), std::move(alias));
    }

    /// Throws `std::out_of_range` for a class that was never registered.
    template <class T>
    [[nodiscard]] const std::string& aliasOf() const {
        return _aliases.at(typeid(T));
    }

private:
    std::map<std::type_index, std::string> _aliases;
};

}  // namespace platform
