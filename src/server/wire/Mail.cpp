/*
 * Builds the text of one mail, headers first and then the HTML, with CRLF line ends between the
 * headers.
 */
#include "server/wire/Mail.h"

#include "server/base/Text.h"

#include <array>
#include <ctime>

namespace tessaro::server {

namespace {

std::string dateText(WallTime date) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::array<char, 64> text{};
    std::strftime(text.data(), text.size(), "%a, %d %b %Y %H:%M:%S +0000", &parts);
    return text.data();
}

}  // namespace

std::optional<std::string> Mail::compose(WallTime date) const {
    // The three are joined so that one check covers each header that the caller fills; html is
    // left out because it follows the blank line that ends the headers.
    if (hasControlCharacter(to + from + subject)) {
        return std::nullopt;
    }
    return "From: " + from + "\r\nTo: " + to + "\r\nSubject: " + subject + "\r\nDate: " + dateText(date) +
           "\r\nMIME-Version: 1.0\r\nContent-Type: text/html; charset=utf-8\r\n"
           "Content-Transfer-Encoding: 8bit\r\n\r\n" +
           html + "\r\n";
}

}  // namespace tessaro::server
