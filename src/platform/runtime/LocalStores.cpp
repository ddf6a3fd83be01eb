/*
 * Maps each store name to one LocalStore, backed by a JSON file of that name in the folder.
 */
#include "platform/runtime/LocalStores.h"

#include <utility>

namespace platform {

LocalStores::LocalStores(std::filesystem::path folder) : _folder(std::move(folder)) {}

LocalStore& LocalStores::open(std::string_view name) {
    // Map elements stay in place, so references handed out earlier survive later insertions.
    return _stores.try_emplace(std::string(name), fileOf(name)).first->second;
}

std::filesystem::path LocalStores::fileOf(std::string_view name) const {
    return _folder / (std::string(name) + ".json");
}

}  // namespace platform
