#include "server/wire/Frame.h"

#include "server/base/Text.h"
#include "server/wire/Document.h"

#include <pugixml.hpp>

namespace tessaro::server {

namespace {

/// A text that holds "]]>" comes as several sections.
std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const auto piece : element.children()) {
        text += piece.value();
    }
    if (!isUtf8(text)) {
        throw BadInput("a frame is not UTF-8");
    }
    return text;
}

Frame frameOf(pugi::xml_node element) {
    Frame frame{textOf(element.child("M")), {}};
    if (std::string_view(element.name()) != "U" || frame.id.empty()) {
        throw BadInput("a frame is not HRX");
    }
    for (const auto argument : element.child("L").children("A")) {
        frame.arguments.push_back(textOf(argument));
    }
    return frame;
}

}  // namespace

const std::string& Frame::argument(std::size_t index) const {
    if (index >= arguments.size()) {
        throw BadInput(id + " lacks an argument");
    }
    return arguments[index];
}

std::vector<Frame> readFrames(std::string_view text, std::size_t sizeLimit) {
    constexpr unsigned PARSING = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata;
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), PARSING, pugi::encoding_utf8)) {
        throw BadInput("a frame is not XML");
    }
    std::vector<Frame> frames;
    for (const auto element : document.children()) {
        // An element's offset is that of its name, one past its start.
        const auto next = element.next_sibling();
        const auto end = next ? static_cast<std::size_t>(next.offset_debug()) : text.size() + 1;
        if (end - element.offset_debug() > sizeLimit) {
            throw BadInput("a frame is too large");
        }
        frames.push_back(frameOf(element));
    }
    return frames;
}

std::string writeFrame(std::string_view id, const std::vector<std::string_view>& arguments) {
    Document document("U");
    document.root().field("M", id);
    if (!arguments.empty()) {
        const Element list = document.root().add("L");
        for (const auto argument : arguments) {
            list.field("A", argument);
        }
    }
    return document.text();
}

ModuleMessage::ModuleMessage(const Frame& frame) : _target(frame.argument(0)), _name(frame.argument(1)) {
    for (auto pair = frame.arguments.begin() + 2; pair != frame.arguments.end(); ++pair) {
        if (const auto separator = pair->find(Hrx::SEPARATOR); separator != std::string::npos) {
            _values.emplace(pair->substr(0, separator), pair->substr(separator + 1));
        }
    }
}

const std::string& ModuleMessage::value(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        throw BadInput(_name + " lacks its " + std::string(key));
    }
    return found->second;
}

}  // namespace tessaro::server
