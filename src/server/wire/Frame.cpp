#include "server/wire/Frame.h"

#include "server/base/Text.h"
#include "server/wire/Document.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <optional>

namespace tessaro::server {

namespace {

/// The character that the reference at the start of `text` names, if it is one: "&#" with decimal digits or "&#x"
/// with hexadecimal ones, then ";". A number beyond every character gives one past the last.
std::optional<char32_t> referredCharacter(std::string_view text) {
    constexpr char32_t BEYOND = 0x110000;
    if (!text.starts_with("&#")) {
        return std::nullopt;
    }
    const bool isHexadecimal = text.starts_with("&#x");
    const std::string_view digits = text.substr(isHexadecimal ? 3 : 2);
    const std::size_t length = digits.find_first_not_of(isHexadecimal ? "0123456789abcdefABCDEF" : "0123456789");
    if (length == 0 || length == std::string_view::npos || digits[length] != ';') {
        return std::nullopt;
    }
    char32_t character = 0;
    for (const char digit : digits.substr(0, length)) {
        const auto value = static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(digit)) != 0
                                                     ? digit - '0'
                                                     : std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10);
        character = std::min<char32_t>(character * (isHexadecimal ? 16 : 10) + value, BEYOND);
    }
    return character;
}

constexpr unsigned PARSING = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata;

bool holdsNonXmlReference(std::string_view raw) {
    for (std::size_t at = raw.find("&#"); at != std::string_view::npos; at = raw.find("&#", at + 1)) {
        if (const auto character = referredCharacter(raw.substr(at)); character && !isXmlCharacter(*character)) {
            return true;
        }
    }
    return false;
}

/// pugixml decodes a reference to any number: "&#0;" ends the text early, and a large one wraps around. The text is
/// read once more with its references left as they stand, so that exactly the texts and attribute values that the
/// real reading decodes are looked at, and not what lies in sections, comments or instructions. A text that cannot be
/// read so is malformed either way.
bool refersToNonXmlCharacter(std::string_view text) {
    if (text.find("&#") == std::string_view::npos) {
        return false;
    }
    pugi::xml_document raw;
    if (!raw.load_buffer(text.data(), text.size(), PARSING & ~pugi::parse_escapes, pugi::encoding_utf8)) {
        return true;
    }
    for (pugi::xml_node node = raw.first_child(); node;) {
        if (node.type() == pugi::node_pcdata && holdsNonXmlReference(node.value())) {
            return true;
        }
        for (const auto attribute : node.attributes()) {
            if (holdsNonXmlReference(attribute.value())) {
                return true;
            }
        }
        // Depth first, without recursion.
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
        }
        node = node ? node.next_sibling() : node;
    }
    return false;
}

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
    pugi::xml_document document;
    // The reader takes any character that stands for itself, and a zero byte ends its text early.
    if (!isXmlText(text) || refersToNonXmlCharacter(text) ||
        !document.load_buffer(text.data(), text.size(), PARSING, pugi::encoding_utf8)) {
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
