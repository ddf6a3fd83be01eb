#pragma once

#include <algorithm>
#include <concepts>
#include <unordered_set>
#include <vector>

namespace syndar {

/// Operations on lists.
struct ArrayUtil final {
    /// Removes the first element that equals `item`. False when there is none.
    template <class T, class Item>
    static bool remove(std::vector<T>& list, const Item& item) {
        const auto found = std::find(list.begin(), list.end(), item);
        if (found == list.end()) {
            return false;
        }
        list.erase(found);
        return true;
    }

    /// Every element of every list, once, in the order first seen.
    template <class T>
    [[nodiscard]] static std::vector<T> combine(const std::vector<std::vector<T>>& lists) {
        std::vector<T> combined;
        std::unordered_set<T> seen;
        for (const auto& list : lists) {
            for (const auto& element : list) {
                if (seen.insert(element).second) {
                    combined.push_back(element);
                }
            }
        }
        return combined;
    }

    template <class T, std::same_as<std::vector<T>>... Lists>
    [[nodiscard]] static std::vector<T> combine(const std::vector<T>& first, const std::vector<T>& second,
                                                const Lists&... more) {
        return combine(std::vector<std::vector<T>>{first, second, more...});
    }
};

}  // namespace syndar
