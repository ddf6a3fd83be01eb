#pragma once

#include "platform/runtime/LocalStores.h"
#include "syndar/utils/IDataStore.h"

#include <utility>

namespace syndar {

/// A data store that outlives the process: one local store for each record, written at every change.
class LocalData final : public IDataStore {
public:
    explicit LocalData(platform::LocalStores& stores) : _stores(stores) {}

    [[nodiscard]] platform::StoredValue read(const std::string& record, const std::string& key) const override {
        return _stores.open(record).get(key);
    }

    void write(const std::string& record, const std::string& key, platform::StoredValue value) override {
        _stores.open(record).set(key, std::move(value));
        flush(record);
    }

    void remove(const std::string& record, const std::string& key) override {
        if (!read(record, key).isNone()) {
            write(record, key, {});
        }
    }

    void flush(const std::string& record) { _stores.open(record).flush(); }

private:
    platform::LocalStores& _stores;
};

}  // namespace syndar
