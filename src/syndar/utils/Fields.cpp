/*
 * Splits message arguments into items, groups and numbers. The groups are views into the caller's
 * fields, so those must outlive them, and `size` must be above 0.
 */
#include "syndar/utils/Fields.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "syndar/Tokens.h"

#include <algorithm>

namespace syndar {

std::vector<std::string> splitList(std::string_view text) {
    return text.empty() ? std::vector<std::string>() : platform::split(text, Tokens::RS);
}

std::vector<std::span<const std::string>> groupsFromEnd(std::span<const std::string> fields, std::size_t size) {
    // Skips the surplus first: 7 fields in groups of 3 drop field 0 and give 4 to 6, then 1 to 3.
    auto groups = groupsFromStart(fields.subspan(fields.size() % size), size);
    std::ranges::reverse(groups);
    return groups;
}

std::vector<std::span<const std::string>> groupsFromStart(std::span<const std::string> fields, std::size_t size) {
    std::vector<std::span<const std::string>> groups;
    for (; fields.size() >= size; fields = fields.subspan(size)) {
        groups.push_back(fields.first(size));
    }
    return groups;
}

int readInteger(std::string_view text) {
    return platform::readLeadingInt(text).value_or(0);
}

bool hasFlag(std::string_view bits, int flag) {
    // "6" has flags 2 and 4 but not 1; text without a leading number has none.
    return (readInteger(bits) & flag) != 0;
}

}  // namespace syndar
