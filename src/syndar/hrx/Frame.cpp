/*
 * Turns a message into the text of a frame, and takes the id and the arguments back out of a
 * parsed one. On the way out the id and each argument go through the same two steps: forbidden
 * characters are dropped, then text that could be read as markup is wrapped in CDATA. isFrame
 * looks only at the element's name, so it says nothing about what the element holds.
 */
#include "syndar/hrx/Frame.h"

#include "platform/runtime/Text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace syndar {

namespace {

bool isXmlCharacter(char32_t code) {
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

/// The length of the UTF-8 sequence that `text` begins with; 0 if it is malformed or stands for a forbidden character.
std::size_t lengthOfXmlCharacter(std::string_view text) {
    // Indexed by length. A code below its entry was spelt with more bytes than it needs and is
    // refused: C0 80 decodes to 0, which is under 0x80.
    constexpr std::array<char32_t, 5> SMALLEST_CODE_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return isXmlCharacter(lead) ? 1 : 0;
    }
    if (length == 1 || length >= SMALLEST_CODE_OF_LENGTH.size() || length > text.size()) {
        return 0;
    }
    // The mask keeps the lead byte's payload bits. For C3 A9 the length is 2 and the mask 0x1F, so
    // the code starts as 3 and ends as 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | static_cast<char32_t>(byte & 0x3F);
    }
    return code >= SMALLEST_CODE_OF_LENGTH[length] && isXmlCharacter(code) ? length : 0;
}

std::string withoutForbiddenCharacters(std::string_view text) {
    std::string allowed;
    while (!text.empty()) {
        const std::size_t length = lengthOfXmlCharacter(text);
        allowed += text.substr(0, length);
        // A refused byte has length 0 and adds nothing, but it must still be skipped or the loop
        // would not end.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return allowed;
}

std::string contentOf(const Argument& argument) {
    // Filtered first, since dropping a character can join the parts of a "]]>".
    std::string text = withoutForbiddenCharacters(argument.text());
    if (argument.isMarkup() || (text.find_first_of("<&") == text.npos && !platform::contains(text, "]]>"))) {
        return text;
    }
    // A "]]>" inside the text would close the section early, so it is cut after "]]" and its ">"
    // opens a second section.
    return concatenate("<![CDATA[", platform::replaceAll(text, "]]>", "]]]]><![CDATA[>"), "]]>");
}

}  // namespace

std::string writeFrame(std::string_view id, const std::vector<Argument>& arguments) {
    std::string frame = concatenate("<U><M>", contentOf(id), "</M>");
    if (!arguments.empty()) {
        frame += "<L>";
        for (const auto& argument : arguments) {
            frame += concatenate("<A>", contentOf(argument), "</A>");
        }
        frame += "</L>";
    }
    return frame + "</U>";
}

bool isFrame(const platform::XmlElement& element) {
    return element.name() == "U";
}

std::string readFrameID(const platform::XmlElement& frame) {
    return frame.child("M").text();
}

std::vector<std::string> readFrameArguments(const platform::XmlElement& frame) {
    std::vector<std::string> arguments;
    for (const auto& list : frame.children("L")) {
        for (const auto& argument : list.children("A")) {
            arguments.push_back(argument.children().empty() ? argument.text() : argument.toString());
        }
    }
    return arguments;
}

}  // namespace syndar
