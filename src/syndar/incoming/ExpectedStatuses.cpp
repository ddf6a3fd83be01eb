/*
 * Checks a result's status against the expected ones and logs a filled-in warning for any other.
 */
#include "syndar/incoming/ExpectedStatuses.h"

#include "platform/runtime/Text.h"
#include "syndar/Status.h"
#include "syndar/Syndar.h"
#include "syndar/logger/Logger.h"

#include <algorithm>

namespace syndar {
namespace {

// One place gives two pieces and takes the last argument; two places take the last two, in order.
// The message must have at least as many arguments as the form has places.
std::string fillIn(std::string_view form, const Message& message) {
    const auto pieces = platform::split(platform::replaceAll(form, "{id}", message.name), "{}");
    const auto values = message.arguments.last(pieces.size() - 1);
    std::string text = pieces.front();
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += values[i] + pieces[i + 1];
    }
    return text;
}

}  // namespace

bool ExpectedStatuses::admit(Syndar& syndar, const Message& message) const {
    const std::string_view status = statusOf(message);
    if (status == Status::SUCCESS || status == Status::ERROR || std::ranges::count(statuses, status) > 0) {
        return true;
    }
    syndar.getLog().warn(fillIn(warning, message));
    return false;
}

}  // namespace syndar
