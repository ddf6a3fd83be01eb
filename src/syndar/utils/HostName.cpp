/*
 * Accepts dot-separated labels, which covers dotted IPv4 addresses too, or else a bare IPv6
 * address without brackets.
 */
#include "syndar/utils/HostName.h"

#include "platform/runtime/Text.h"

#include <algorithm>
#include <arpa/inet.h>
#include <string>

namespace syndar {

namespace {

constexpr std::size_t LONGEST_NAME = 253;
constexpr std::size_t LONGEST_LABEL = 63;

bool isLabel(std::string_view label) {
    constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
    return !label.empty() && label.size() <= LONGEST_LABEL && label.find_first_not_of(LETTERS) == label.npos;
}

bool isIPv6Literal(std::string_view text) {
    in6_addr address{};
    // c_str() ends at the first null character, so without this check "::1" followed by a null and
    // more text would pass.
    return text.find('\0') == text.npos && inet_pton(AF_INET6, std::string(text).c_str(), &address) == 1;
}

}  // namespace

bool isHostName(std::string_view text) {
    // One closing dot is dropped and doesn't count towards the length.
    const std::string_view name = text.ends_with('.') ? text.substr(0, text.size() - 1) : text;
    return name.size() <= LONGEST_NAME &&
           (std::ranges::all_of(platform::split(name, "."), isLabel) || isIPv6Literal(text));
}

}  // namespace syndar
