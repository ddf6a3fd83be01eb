/*
 * Carries frames as form-encoded POST requests over two kept connections, and cuts the answers
 * back into single frames. The first write opens the session and learns its ID from the answer;
 * later batches and polls name that ID, so a write has to come before the first readFrame. Batches
 * and polls number their requests separately, each from 1.
 */
#include "support/server/HttpWire.h"

#include "support/server/Reply.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace support {

namespace {

constexpr std::string_view END_OF_FRAME = "</U>";

// Null bytes are dropped, letters and digits stay, and the rest is escaped byte by byte: "<U>"
// becomes "%3CU%3E".
std::string formEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        if (byte == '\0') {
            continue;
        }
        if (std::isalnum(byte) != 0) {
            encoded += static_cast<char>(byte);
        } else {
            std::array<char, 4> escape{};
            std::snprintf(escape.data(), escape.size(), "%%%02X", byte);
            encoded += escape.data();
        }
    }
    return encoded;
}

// The search runs on a lower-case copy, as header names may come in either case; the copy is as
// long as the head, so the position found fits both. Without the header the length is 0.
std::size_t contentLengthIn(const std::string& head) {
    constexpr std::string_view NAME = "content-length:";
    std::string lower;
    for (const char letter : head) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    const auto at = lower.find(NAME);
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + NAME.size()));
}

}  // namespace

HttpWire::HttpWire(std::uint16_t port) : _batches(port), _polls(port) {}

void HttpWire::write(std::string_view frames) {
    if (_sessionID.empty()) {
        const std::string answer = post(_batches, "mode=d&data=" + formEncoded(frames));
        // The answer may hold several frames side by side, while XML allows a single root, hence
        // the wrapping element.
        _sessionID = Reply("<frames>" + answer + "</frames>")["/frames/U[1]/L/A[2]"];
        if (_sessionID.empty()) {
            throw std::runtime_error("the server has opened no session");
        }
        // The frames that came with the session are kept for readFrame as well.
        _unread += answer;
        return;
    }
    post(_batches,
         "mode=s&sid=" + _sessionID + "&rid=" + std::to_string(++_lastBatch) + "&data=" + formEncoded(frames));
}

std::string HttpWire::readFrame() {
    // An answer may bring no whole frame, or several; what follows the first one waits for the
    // next call.
    while (_unread.find(END_OF_FRAME) == std::string::npos) {
        _unread += post(_polls, "mode=c&sid=" + _sessionID + "&rid=" + std::to_string(++_lastPoll));
    }
    const auto end = _unread.find(END_OF_FRAME) + END_OF_FRAME.size();
    std::string frame = _unread.substr(0, end);
    _unread.erase(0, end);
    return frame;
}

std::string HttpWire::post(RawConnection& connection, const std::string& form) {
    connection.write("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                     "Content-Length: " +
                     std::to_string(form.size()) + "\r\n\r\n" + form);
    const std::string head = connection.readUntil("\r\n\r\n");
    if (!head.starts_with("HTTP/1.1 200")) {
        throw std::runtime_error("the server has answered " + head.substr(0, head.find('\r')));
    }
    return connection.read(contentLengthIn(head));
}

}  // namespace support
