/*
 * Gives listeners checked access to a message's arguments, with operator[] relying on require for
 * its error.
 */
#include "syndar/hrx/Message.h"

#include "syndar/Errors.h"
#include "syndar/utils/Concatenate.h"

#include <algorithm>

namespace syndar {

const std::string& Message::operator[](std::size_t index) const {
    require(ArgumentCount::atLeast(index + 1));
    return arguments[index];
}

// Returns a copy, because a missing argument has nothing to refer to.
std::string Message::optional(std::size_t index) const {
    return index < arguments.size() ? arguments[index] : std::string();
}

std::vector<std::string> Message::from(std::size_t index) const {
    // subspan must not start past the end; an index of 5 on 2 arguments becomes 2 and yields an
    // empty list.
    const auto rest = arguments.subspan(std::min(index, arguments.size()));
    return {rest.begin(), rest.end()};
}

void Message::require(ArgumentCount count) const {
    const std::size_t actual = arguments.size();
    if (actual < count.fewest || actual > count.most) {
        // clamp picks the bound that was broken: 5 arguments against exactly 2 report "at most 2".
        throw ArgumentError(concatenate("Message [", name, "] has ", actual, " argument(s), but its listener takes ",
                                        actual < count.fewest ? "at least " : "at most ",
                                        std::clamp(actual, count.fewest, count.most), "."));
    }
}

}  // namespace syndar
