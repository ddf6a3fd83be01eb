/*
 * Holds every record as a field of one in-memory value, and each record's keys as fields inside
 * that, so all of it goes with the object.
 */
#pragma once

#include "syndar/utils/IDataStore.h"

#include <utility>

namespace syndar {

/// A data store that ends with itself.
class MemoryStore final : public IDataStore {
public:
    [[nodiscard]] platform::StoredValue read(const std::string& record, const std::string& key) const override {
        return _records[record][key];
    }

    void write(const std::string& record, const std::string& key, platform::StoredValue value) override {
        platform::StoredValue fields = _records[record];
        fields.set(key, std::move(value));
        _records.set(record, std::move(fields));
    }

    // Takes the same path as a write, handing over a default-constructed value for the key.
    void remove(const std::string& record, const std::string& key) override { write(record, key, {}); }
    void clear() { _records = {}; }

private:
    platform::StoredValue _records;
};

}  // namespace syndar
