#pragma once

#include "platform/runtime/Numbers.h"

#include <chrono>
#include <concepts>
#include <string>
#include <string_view>

namespace syndar {

/// Appends the text form of a text, flag, number, duration in milliseconds or object with `toString()`. A pointer or
/// optional stands for what it holds, or "null"; a function for what it returns.
template <class T>
void appendText(std::string& text, const T& piece) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        text += std::string_view(piece);
    } else if constexpr (std::same_as<T, bool>) {
        text += piece ? "true" : "false";
    } else if constexpr (std::same_as<T, char>) {
        text += piece;
    } else if constexpr (std::integral<T>) {
        text += std::to_string(piece);
    } else if constexpr (std::floating_point<T>) {
        text += platform::formatNumber(piece);
    } else if constexpr (std::same_as<T, std::chrono::milliseconds>) {
        appendText(text, piece.count());
    } else if constexpr (std::invocable<const T&>) {
        appendText(text, piece());
    } else if constexpr (requires { piece.toString(); }) {
        text += piece.toString();
    } else if (piece) {
        appendText(text, *piece);
    } else {
        text += "null";
    }
}

/// The text forms of the pieces, with nothing between them.
template <class... Pieces>
[[nodiscard]] std::string concatenate(const Pieces&... pieces) {
    std::string text;
    (appendText(text, pieces), ...);
    return text;
}

}  // namespace syndar
