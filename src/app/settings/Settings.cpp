#include "app/settings/Settings.h"

#include "platform/runtime/Text.h"

namespace tessaro {

std::string Settings::webAddress(std::string_view path) const {
    std::string root = webHost;
    if (root.empty()) {
        const bool isIPv6 = platform::contains(host, ":");
        root = "http://" + (isIPv6 ? '[' + host + ']' : host) + ':' + std::to_string(port);
    }
    if (!root.ends_with('/')) {
        root += '/';
    }
    return root.append(path);
}

}  // namespace tessaro
