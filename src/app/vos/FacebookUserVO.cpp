/*
 * Builds a profile from a reply key by key, with a missing text becoming empty and the picture's
 * address derived from the id alone.
 */
#include "app/vos/FacebookUserVO.h"

#include "platform/runtime/StoredValue.h"

namespace tessaro {

FacebookUserVO FacebookUserVO::fromReply(const platform::StoredValue& reply) {
    const auto text = [&reply](std::string_view key) { return reply[key].asText().value_or(""); };
    // An empty email becomes none, so that one that is present has text. The access token is
    // passed on as it came, empty or not.
    return {
        .firstName = text("first_name"),
        .lastName = text("last_name"),
        .username = text("username"),
        .preferedName = text("name"),
        .id = text("id"),
        .gender = text("gender"),
        .avatarURL = avatarURLOf(text("id")),
        .accessToken = reply["accessToken"].asText(),
        .email = text("email").empty() ? std::nullopt : reply["email"].asText(),
    };
}

std::string FacebookUserVO::avatarURLOf(std::string_view id) {
    return "https://graph.facebook.com/" + std::string(id) + "/picture?type=square";
}

}  // namespace tessaro
