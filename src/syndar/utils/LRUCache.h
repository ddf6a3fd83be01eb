#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>

namespace syndar {

/// A map of bounded size that makes room by dropping the entry that was used least recently.
template <class Key, class Value>
class LRUCache {
public:
    struct CacheNode {
        Key key;
        Value value;
    };

    /// Whatever the capacity, the newest entry is held.
    explicit LRUCache(int maxLength) : _maxLength(maxLength) {}
    LRUCache(const LRUCache&) = delete;
    LRUCache& operator=(const LRUCache&) = delete;

    void put(const Key& key, Value value) {
        if (const auto found = _hash.find(key); found != _hash.end()) {
            moveToFront(found->second).value = std::move(value);
            return;
        }
        _nodes.push_front({key, std::move(value)});
        _hash.emplace(key, _nodes.begin());
        if (length() > 1 && length() > _maxLength) {
            remove(_nodes.back().key);
        }
    }

    /// Counts as a use of the entry.
    std::optional<Value> get(const Key& key) {
        const auto found = _hash.find(key);
        return found == _hash.end() ? std::nullopt : std::optional(moveToFront(found->second).value);
    }

    std::optional<CacheNode> remove(const Key& key) {
        const auto found = _hash.find(key);
        if (found == _hash.end()) {
            return std::nullopt;
        }
        CacheNode removed = std::move(*found->second);
        _nodes.erase(found->second);
        _hash.erase(found);
        return removed;
    }

    void clear() {
        _hash.clear();
        _nodes.clear();
    }

    [[nodiscard]] int length() const { return static_cast<int>(_nodes.size()); }

    /// The entries, most recently used first. Walking them is no use of them.
    [[nodiscard]] auto begin() const { return _nodes.begin(); }
    [[nodiscard]] auto end() const { return _nodes.end(); }

private:
    using Position = typename std::list<CacheNode>::iterator;

    CacheNode& moveToFront(Position node) {
        _nodes.splice(_nodes.begin(), _nodes, node);
        return *node;
    }

    int _maxLength;
    std::list<CacheNode> _nodes;
    std::unordered_map<Key, Position> _hash;
};

}  // namespace syndar
