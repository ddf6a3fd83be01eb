#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// What a local store can hold: nothing, a flag, a number, a text, a list or a record of named fields. A list or record
/// may carry the alias of the class it stands for. Reading never fails: the wrong kind, or a missing field, is none.
class StoredValue {
public:
    using List = std::vector<StoredValue>;
    using Record = std::vector<std::pair<std::string, StoredValue>>;
    using Content = std::variant<std::monostate, bool, double, std::string, List, Record>;

    StoredValue() = default;
    StoredValue(bool flag) : _content(flag) {}
    StoredValue(int number) : _content(static_cast<double>(number)) {}
    StoredValue(std::int64_t number) : _content(static_cast<double>(number)) {}
    StoredValue(double number) : _content(number) {}
    StoredValue(std::string text) : _content(std::move(text)) {}
    StoredValue(std::string_view text) : _content(std::string(text)) {}
    StoredValue(const char* text) : _content(std::string(text)) {}

    [[nodiscard]] static StoredValue list(List items, std::string alias = {});
    [[nodiscard]] static StoredValue record(Record fields = {}, std::string alias = {});

    [[nodiscard]] const Content& content() const { return _content; }
    [[nodiscard]] const std::string& alias() const { return _alias; }

    [[nodiscard]] bool isNone() const { return std::holds_alternative<std::monostate>(_content); }
    [[nodiscard]] std::optional<bool> asFlag() const;
    [[nodiscard]] std::optional<double> asNumber() const;
    /// None also for a fraction, and for a number out of range.
    [[nodiscard]] std::optional<int> asInt() const;
    [[nodiscard]] std::optional<std::string> asText() const;
    [[nodiscard]] const List* asList() const { return std::get_if<List>(&_content); }
    [[nodiscard]] const Record* asRecord() const { return std::get_if<Record>(&_content); }

    [[nodiscard]] const StoredValue& operator[](std::string_view field) const;

    /// Sets a field, making this a record if it is not one. Setting none removes the field.
    void set(std::string_view field, StoredValue value);

private:
    Content _content;
    std::string _alias;
};

}  // namespace platform
