/*
 * Speaks the server's frame protocol as a client would, over a raw socket or over HTTP. The
 * constructor sends the hello and works through the opening frames, keeping the client ID that
 * catchUp needs. Incoming frames all pass through receive, which notes attribute values and queues
 * each frame in _inbox, from where take and drain remove them.
 */
#include "support/server/WireClient.h"

#include "tessaro/vo/TextFields.h"

#include <algorithm>
#include <utility>

namespace support {

namespace {

// The length is given because a view made from the literal alone would end before the null byte
// and be empty.
constexpr std::string_view END_OF_FRAME{"\0", 1};

// Writes markup characters as decimal references: "a<b" becomes "a&#60;b".
std::string escaped(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        if (std::string_view("<>&").find(byte) == std::string_view::npos) {
            result += byte;
        } else {
            result += "&#" + std::to_string(byte) + ';';
        }
    }
    return result;
}

}  // namespace

std::string frameText(const std::string& id, const Texts& arguments) {
    std::string text = "<U><M>" + id + "</M><L>";
    for (const auto& argument : arguments) {
        // A text with "<" goes into a CDATA section as it is, unless it holds "]]>", which would
        // end the section early. Other texts are escaped, so "a&b" becomes "a&#38;b".
        const bool fitsSection = argument.find('<') != std::string::npos && argument.find("]]>") == std::string::npos;
        text += "<A>" + (fitsSection ? "<![CDATA[" + argument + "]]>" : escaped(argument)) + "</A>";
    }
    return text + "</L></U>";
}

WireClient::WireClient(std::uint16_t port, Transport transport) {
    if (transport == Transport::Http) {
        _http.emplace(port);
    } else {
        _connection.emplace(port);
    }
    write(HELLO_FRAME);
    take("u66");
    _clientID = take("u29").at(0);
    take("u63");
}

void WireClient::send(const std::string& id, const Texts& arguments) {
    write(frameText(id, arguments));
}

void WireClient::write(std::string frames) {
    if (_http) {
        _http->write(frames);
    } else {
        _connection->write(frames.append(END_OF_FRAME));
    }
}

void WireClient::sendToModule(const std::string& module, const std::string& name, Texts pairs) {
    pairs.insert(pairs.begin(), {module, name});
    send("u71", pairs);
}

void WireClient::sendToRoom(const std::string& room, const std::string& name, Texts pairs) {
    pairs.insert(pairs.begin(), {room, name});
    send("u70", pairs);
}

Texts WireClient::take(const std::string& name) {
    // A frame that is already queued is taken first, the oldest of that name. Otherwise this reads
    // on until one comes, and frames with other names stay queued in order for later calls.
    if (std::ranges::count(_inbox, name, &WireFrame::name) == 0) {
        while (receive() != name) {
        }
    }
    const auto frame = std::ranges::find(_inbox, name, &WireFrame::name);
    Texts arguments = std::move(frame->arguments);
    _inbox.erase(frame);
    return arguments;
}

Texts WireClient::drain() {
    catchUp();
    Texts names;
    for (auto& frame : std::exchange(_inbox, {})) {
        names.push_back(std::move(frame.name));
    }
    return names;
}

const std::string& WireClient::receive() {
    const Reply xml(_http ? _http->readFrame() : _connection->readUntil(END_OF_FRAME));
    WireFrame frame{xml["/U/M"], xml.all("/U/L/A")};
    // Such a frame is queued under its first argument, so take has to ask for that and not for
    // "u7". The arguments stay complete, with the name still at 0.
    if (frame.name == "u7") {
        frame.name = frame.arguments.at(0);
    } else if (frame.name == "u8") {
        // Only an attribute that is already known can change here; at throws for another one.
        _attributes.at(frame.arguments.at(3)) = frame.arguments.at(4);
    } else if (frame.name == "u88") {
        const auto triples = tessaro::TextFields::fieldsOf(frame.arguments.at(2), '|');
        // The fields come in threes, of which the first is the name and the second the value:
        // "a|1|x|b|2|y" sets a to 1 and b to 2.
        for (std::size_t index = 0; index < triples.size(); index += 3) {
            _attributes[std::string(triples[index])] = triples.at(index + 1);
        }
    }
    return _inbox.emplace_back(std::move(frame)).name;
}

std::string WireClient::attribute(const std::string& name) {
    // The round trip lets changes that arrive ahead of its answer take effect before the value is
    // read.
    catchUp();
    return _attributes.at(name);
}

std::string WireClient::logIn(const std::string& userID, const std::string& password) {
    send("u14", {userID, password});
    return take("u49").at(1);
}

void WireClient::catchUp() {
    // Sends a marker with this client's own ID and waits for a frame of that name. What arrived
    // before it is then in the inbox, and the marker itself is taken out.
    send("u2", {"CATCH_UP", _clientID, ""});
    take("CATCH_UP");
}

}  // namespace support
