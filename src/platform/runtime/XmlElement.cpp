#include "platform/runtime/XmlElement.h"

#include "platform/runtime/Text.h"

#include <QStringDecoder>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <utility>

namespace platform {

namespace {

bool isElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

bool isText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

bool fitsDepth(pugi::xml_node element, int depthLeft) {
    for (const pugi::xml_node child : element) {
        if (isElement(child) && (depthLeft == 0 || !fitsDepth(child, depthLeft - 1))) {
            return false;
        }
    }
    return true;
}

/// The document's element, if nothing but blanks stands beside it.
pugi::xml_node onlyElement(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    for (const pugi::xml_node node : document) {
        if (node != root && !(isText(node) && trim(node.value()).empty())) {
            return {};
        }
    }
    return root;
}

bool isAllowedInXml(std::uint32_t code) {
    const bool isBlank = code == 0x9 || code == 0xA || code == 0xD;
    return isBlank || (code >= 0x20 && code < 0xD800) || (code >= 0xE000 && code < 0xFFFE) ||
           (code >= 0x10000 && code < 0x110000);
}

bool isAllowedAscii(char byte) {
    return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r';
}

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

/// How many bytes at the start of `text` surely lie between the space and the end of ASCII. They are looked at eight
/// at once, as nearly every text is all such bytes; the word that holds the first other byte is left to a closer look.
std::size_t plainAsciiBytesAtStart(std::string_view text) {
    constexpr std::uint64_t ONES = 0x0101010101010101;
    constexpr std::uint64_t HIGH_BITS = ONES * 0x80;
    constexpr std::uint64_t SPACES = ONES * 0x20;
    std::size_t count = 0;
    for (std::uint64_t word = 0; count + sizeof word <= text.size(); count += sizeof word) {
        std::memcpy(&word, text.data() + count, sizeof word);
        // A byte below a space borrows its high bit, and one beyond ASCII has it already.
        if (((word - SPACES) | word) & HIGH_BITS) {
            break;
        }
    }
    return count;
}

/// The reader takes UTF-8 on trust and any character as it stands, and a zero byte ends the text for it. So the whole
/// text is checked, sections, comments and instructions too, as XML allows none of those characters anywhere.
bool holdsOnlyAllowedCharacters(std::string_view text) {
    // One tab or line break early in a long text would otherwise leave all the rest to the slow path. The first other
    // character hands the rest to the decoder.
    for (text.remove_prefix(plainAsciiBytesAtStart(text)); !text.empty() && isAscii(text.front());
         text.remove_prefix(plainAsciiBytesAtStart(text))) {
        if (!isAllowedAscii(text.front())) {
            return false;
        }
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return true;
    }
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    // The decoder pairs every surrogate that it gives.
    return !decoder.hasError() && std::ranges::all_of(decoded, [](QChar unit) {
        return unit.isSurrogate() || isAllowedInXml(unit.unicode());
    });
}

/// How many characters of `text` from `start` are digits of that base.
std::size_t digitsAt(std::string_view text, std::size_t start, int base) {
    std::size_t end = start;
    while (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end])) != 0 &&
           (base == 16 || std::isdigit(static_cast<unsigned char>(text[end])) != 0)) {
        ++end;
    }
    return end - start;
}

/// The code that a character reference at `start` gives, capped above the last character; none if there is none.
std::optional<std::uint32_t> referenceAt(std::string_view text, std::size_t start) {
    if (text.compare(start, 2, "&#") != 0) {
        return std::nullopt;
    }
    const int base = text.compare(start + 2, 1, "x") == 0 ? 16 : 10;
    const std::size_t first = start + (base == 16 ? 3 : 2);
    const std::size_t count = digitsAt(text, first, base);
    if (count == 0 || text.compare(first + count, 1, ";") != 0) {
        return std::nullopt;
    }
    std::uint32_t code = 0;
    for (const char digit : text.substr(first, count)) {
        const auto byte = static_cast<unsigned char>(digit);
        const auto value =
            static_cast<std::uint32_t>(std::isdigit(byte) != 0 ? byte - '0' : std::tolower(byte) - 'a' + 10);
        code = std::min<std::uint32_t>(code * base + value, 0x110000);
    }
    return code;
}

bool holdsForbiddenReference(std::string_view raw) {
    for (std::size_t index = raw.find("&#"); index != std::string_view::npos; index = raw.find("&#", index + 1)) {
        if (const auto code = referenceAt(raw, index); code && !isAllowedInXml(*code)) {
            return true;
        }
    }
    return false;
}

/// `left` are reading options to go without.
pugi::xml_parse_result load(pugi::xml_document& document, std::string_view text, unsigned left = 0) {
    // A DTD and stray text are kept as nodes so that they can be refused.
    constexpr auto OPTIONS =
        pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype | pugi::parse_fragment;
    return document.load_buffer(text.data(), text.size(), OPTIONS & ~left, pugi::encoding_utf8);
}

/// The reader turns any character reference into its character, so "&#0;" would end a text early and "&#1;" would
/// let through what no well-formed document holds. The text is read once more with its references as they stand, so
/// that exactly the texts and attribute values that the real reading decodes are looked at, and not what lies in
/// sections, comments or instructions. A text that cannot be read so is malformed either way.
bool refersToForbiddenCharacter(std::string_view text) {
    if (text.find("&#") == std::string_view::npos) {
        return false;
    }
    pugi::xml_document raw;
    if (!load(raw, text, pugi::parse_escapes)) {
        return true;
    }
    for (pugi::xml_node node = raw.first_child(); node;) {
        if (node.type() == pugi::node_pcdata && holdsForbiddenReference(node.value())) {
            return true;
        }
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (holdsForbiddenReference(attribute.value())) {
                return true;
            }
        }
        // Depth first, without recursion, as the depth is checked only later.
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

struct TextWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text;
};

}  // namespace

XmlElement::XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
    : _document(std::move(document)), _node(node) {}

XmlElement XmlElement::parse(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    if (!holdsOnlyAllowedCharacters(text) || refersToForbiddenCharacter(text) || !load(*document, text) ||
        !fitsDepth(*document, MAXIMUM_DEPTH)) {
        return {};
    }
    const pugi::xml_node root = onlyElement(*document);
    return {std::move(document), root.internal_object()};
}

std::string XmlElement::describeFault(std::string_view text) {
    if (!holdsOnlyAllowedCharacters(text)) {
        return "The text is not UTF-8, or holds a character that XML does not allow";
    }
    pugi::xml_document document;
    if (const auto result = load(document, text); !result) {
        return std::string(result.description()) + " at offset " + std::to_string(result.offset);
    }
    if (refersToForbiddenCharacter(text)) {
        return "A character reference names a character that XML does not allow";
    }
    return onlyElement(document) ? "Elements nest too deep" : "The text is not one element on its own";
}

std::string_view XmlElement::name() const {
    return pugi::xml_node(_node).name();
}

std::optional<std::string> XmlElement::attribute(std::string_view name) const {
    for (const pugi::xml_attribute attribute : pugi::xml_node(_node).attributes()) {
        if (attribute.name() == name) {
            return attribute.value();
        }
    }
    return std::nullopt;
}

std::string XmlElement::text() const {
    std::string text;
    for (const pugi::xml_node node : pugi::xml_node(_node)) {
        if (isText(node)) {
            text += node.value();
        }
    }
    return text;
}

XmlElement XmlElement::child(std::string_view name) const {
    const auto isNamed = [name](pugi::xml_node node) { return isElement(node) && node.name() == name; };
    return {_document, pugi::xml_node(_node).find_child(isNamed).internal_object()};
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> elements;
    for (const pugi::xml_node node : pugi::xml_node(_node)) {
        if (isElement(node)) {
            elements.push_back({_document, node.internal_object()});
        }
    }
    return elements;
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    auto elements = children();
    std::erase_if(elements, [name](const XmlElement& element) { return element.name() != name; });
    return elements;
}

std::string XmlElement::toString() const {
    TextWriter writer;
    pugi::xml_node(_node).print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(writer.text);
}

void XmlElement::rename(std::string (*newNameOf)(std::string_view)) {
    pugi::xml_node node(_node);
    node.set_name(newNameOf(node.name()).c_str());
    for (pugi::xml_attribute attribute : node.attributes()) {
        attribute.set_name(newNameOf(attribute.name()).c_str());
    }
}

}  // namespace platform
