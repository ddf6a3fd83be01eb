#include "platform/runtime/StoredValue.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

namespace {

template <class T>
std::optional<T> copyOf(const StoredValue::Content& content) {
    const T* value = std::get_if<T>(&content);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

StoredValue StoredValue::list(List items, std::string alias) {
    StoredValue value;
    value._content = std::move(items);
    value._alias = std::move(alias);
    return value;
}

StoredValue StoredValue::record(Record fields, std::string alias) {
    StoredValue value;
    value._content = std::move(fields);
    value._alias = std::move(alias);
    return value;
}

std::optional<bool> StoredValue::asFlag() const {
    return copyOf<bool>(_content);
}

std::optional<double> StoredValue::asNumber() const {
    return copyOf<double>(_content);
}

std::optional<int> StoredValue::asInt() const {
    const auto number = asNumber();
    if (!number || *number != std::trunc(*number) || *number < INT_MIN || *number > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<std::string> StoredValue::asText() const {
    return copyOf<std::string>(_content);
}

const StoredValue& StoredValue::operator[](std::string_view field) const {
    static const StoredValue NONE;
    const Record* fields = asRecord();
    if (fields == nullptr) {
        return NONE;
    }
    const auto found = std::ranges::find(*fields, field, &Record::value_type::first);
    return found == fields->end() ? NONE : found->second;
}

void StoredValue::set(std::string_view field, StoredValue value) {
    if (asRecord() == nullptr) {
        *this = record();
    }
    auto& fields = std::get<Record>(_content);
    std::erase_if(fields, [field](const auto& entry) { return entry.first == field; });
    if (!value.isNone()) {
        fields.emplace_back(field, std::move(value));
    }
}

}  // namespace platform
