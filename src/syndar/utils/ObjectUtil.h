#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

namespace syndar {

/// Operations on maps.
struct ObjectUtil final {
    template <class Map>
    [[nodiscard]] static std::size_t length(const Map& map) {
        return map.size();
    }

    /// Every key of every map. For a key that several hold, the last map wins.
    template <class Map>
    [[nodiscard]] static Map combine(const std::vector<Map>& maps) {
        Map combined;
        for (const auto& map : maps) {
            for (const auto& [key, value] : map) {
                combined.insert_or_assign(key, value);
            }
        }
        return combined;
    }

    template <class Map, std::same_as<Map>... Maps>
    [[nodiscard]] static Map combine(const Map& first, const Map& second, const Maps&... more) {
        return combine(std::vector<Map>{first, second, more...});
    }
};

}  // namespace syndar
