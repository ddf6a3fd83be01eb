#include "server/base/Log.h"

#include "server/base/Text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace tessaro::server {

void logLine(std::string_view text) {
    constexpr std::size_t MAXIMUM_LENGTH = 300;
    std::string line(firstCharacters(text, MAXIMUM_LENGTH));
    std::ranges::replace_if(line, isControlByte, '?');
    std::fprintf(stderr, "tessaro-server: %s\n", line.c_str());
}

}  // namespace tessaro::server
