/*
 * Builds the web root from webHost without closing slashes, or else from host and port, bracketing
 * IPv6 addresses.
 */
#include "app/settings/Settings.h"

#include "platform/runtime/Text.h"

namespace tessaro {

std::string Settings::webRoot() const {
    if (!webHost.empty()) {
        return webHost.substr(0, webHost.find_last_not_of('/') + 1);
    }
    const bool isIPv6 = platform::contains(host, ":");
    return "http://" + (isIPv6 ? '[' + host + ']' : host) + ':' + std::to_string(port);
}

}  // namespace tessaro
