#pragma once

/// The bits of the integer that travels with an attribute.
namespace syndar::AttributeOptions {

/// Other clients see the attribute.
inline constexpr int FLAG_SHARED = 1 << 2;
/// The server stores the attribute. In client-attribute messages this marks an attribute of the user account.
inline constexpr int FLAG_PERSISTENT = 1 << 3;
/// The server refuses later changes. Set only when a room is created.
inline constexpr int FLAG_IMMUTABLE = 1 << 5;
/// The server evaluates the given text to obtain the value.
inline constexpr int FLAG_EVALUATE = 1 << 8;

[[nodiscard]] constexpr int flagIf(bool isOn, int flag) {
    return isOn ? flag : 0;
}

}  // namespace syndar::AttributeOptions
