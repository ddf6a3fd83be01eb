#pragma once

#include "syndar/filters/IFilter.h"
#include "syndar/utils/Concatenate.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace syndar {

/// One argument of an outgoing message: a text, a number, a flag, a filter or none.
class Argument {
public:
    Argument(std::nullopt_t) {}
    Argument(std::string text) : _text(std::move(text)) {}
    Argument(std::string_view text) : _text(text) {}
    Argument(const char* text) : _text(text) {}

    template <class Number>
        requires std::is_arithmetic_v<Number>
    Argument(Number number) : _text(concatenate(number)) {}

    template <class T>
    Argument(const std::optional<T>& value) : Argument(value ? Argument(*value) : Argument(std::nullopt)) {}

    /// The only way to put markup into a frame. Null is none.
    Argument(const IFilter* filter) {
        if (filter) {
            _text = filter->toXMLString();
            _isMarkup = true;
        }
    }

    [[nodiscard]] bool isNone() const { return !_text; }
    [[nodiscard]] bool isMarkup() const { return _isMarkup; }
    /// Empty for none.
    [[nodiscard]] std::string_view text() const { return _text ? *_text : std::string_view(); }

private:
    std::optional<std::string> _text;
    bool _isMarkup = false;
};

/// The named values of a message to a module: `{{"userID", id}, {"stake", 5}}`. A name must not contain "|".
using ModuleArguments = std::vector<std::pair<std::string, Argument>>;

inline void appendArguments(std::vector<Argument>& list, Argument argument) {
    list.push_back(std::move(argument));
}

template <std::convertible_to<Argument> T>
void appendArguments(std::vector<Argument>& list, const std::vector<T>& arguments) {
    list.insert(list.end(), arguments.begin(), arguments.end());
}

/// Appends one key|value argument for each named value.
inline void appendArguments(std::vector<Argument>& list, const ModuleArguments& arguments) {
    for (const auto& [key, value] : arguments) {
        list.emplace_back(concatenate(key, "|", value.isNone() ? "null" : value.text()));
    }
}

}  // namespace syndar
