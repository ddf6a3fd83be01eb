#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Reading the lists and numbers that the server packs into a message's arguments.
namespace syndar {

/// The items of a list that is joined by "|". The empty text has none.
[[nodiscard]] std::vector<std::string> splitList(std::string_view text);

/// The whole groups of `size` fields, the last group first. Surplus fields at the front belong to none.
[[nodiscard]] std::vector<std::span<const std::string>> groupsFromEnd(std::span<const std::string> fields,
                                                                      std::size_t size);

/// The whole groups of `size` fields, in order. Surplus fields at the end belong to none.
[[nodiscard]] std::vector<std::span<const std::string>> groupsFromStart(std::span<const std::string> fields,
                                                                        std::size_t size);

/// The whole number that `text` begins with, or 0.
[[nodiscard]] int readInteger(std::string_view text);

/// Whether `flag` is set in a decimal text of bits.
[[nodiscard]] bool hasFlag(std::string_view bits, int flag);

}  // namespace syndar
