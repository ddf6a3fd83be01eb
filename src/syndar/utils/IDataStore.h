#pragma once

#include "platform/runtime/StoredValue.h"

#include <string>

namespace syndar {

/// Values under keys, in named records.
class IDataStore {
public:
    virtual ~IDataStore() = default;

    /// None when the record or the key is missing.
    [[nodiscard]] virtual platform::StoredValue read(const std::string& record, const std::string& key) const = 0;
    virtual void write(const std::string& record, const std::string& key, platform::StoredValue value) = 0;
    virtual void remove(const std::string& record, const std::string& key) = 0;
};

}  // namespace syndar
