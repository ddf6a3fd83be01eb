#pragma once

#include "platform/runtime/ClassAliases.h"
#include "platform/runtime/LocalStore.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The stores of one data folder, and the aliases that their records are written under.
class LocalStores {
public:
    explicit LocalStores(std::filesystem::path folder);

    /// The store of that name, read on first use and shared by all who ask for it.
    [[nodiscard]] LocalStore& open(std::string_view name);

    [[nodiscard]] std::filesystem::path fileOf(std::string_view name) const;
    [[nodiscard]] ClassAliases& aliases() { return _aliases; }

private:
    std::filesystem::path _folder;
    ClassAliases _aliases;
    std::map<std::string, LocalStore, std::less<>> _stores;
};

}  // namespace platform
