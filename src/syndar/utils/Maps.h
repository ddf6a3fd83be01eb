#pragma once

#include <utility>
#include <vector>

namespace syndar {

/// A copy of the map's keys, which stays as it is while listeners change the map.
template <class Map>
[[nodiscard]] std::vector<typename Map::key_type> keysOf(const Map& map) {
    std::vector<typename Map::key_type> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

/// The value under `key`, or an empty one.
template <class Map>
[[nodiscard]] typename Map::mapped_type valueAt(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

/// Removes and gives the value under `key`, or gives an empty one.
template <class Map>
typename Map::mapped_type takeValue(Map& map, const typename Map::key_type& key) {
    auto node = map.extract(key);
    return node ? std::move(node.mapped()) : typename Map::mapped_type();
}

}  // namespace syndar
