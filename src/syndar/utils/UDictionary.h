#pragma once

#include <map>

namespace syndar {

/// A map that knows its length, ordered by key.
template <class Key, class Value>
using UDictionary = std::map<Key, Value>;

}  // namespace syndar
