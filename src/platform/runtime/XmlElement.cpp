#include "platform/runtime/XmlElement.h"

#include "platform/runtime/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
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

/// The reader turns any character reference into its character, so "&#0;" would end a text early and "&#1;" would
/// let through what no well-formed document holds. Sections that are not read as markup are passed over.
bool refersToForbiddenCharacter(std::string_view text) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> PASSED_OVER = {
        {{"<![CDATA[", "]]>"}, {"<!--", "-->"}, {"<?", "?>"}}};
    std::size_t index = 0;
    while ((index = text.find_first_of("&<", index)) != std::string_view::npos) {
        const auto skipped = std::ranges::find_if(
            PASSED_OVER, [&](const auto& section) { return text.substr(index).starts_with(section.first); });
        if (skipped != PASSED_OVER.end()) {
            index = text.find(skipped->second, index + skipped->first.size());
            continue;
        }
        if (const auto code = referenceAt(text, index); code && !isAllowedInXml(*code)) {
            return true;
        }
        ++index;
    }
    return false;
}

pugi::xml_parse_result load(pugi::xml_document& document, std::string_view text) {
    // A DTD and stray text are kept as nodes so that they can be refused.
    constexpr auto OPTIONS =
        pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype | pugi::parse_fragment;
    return document.load_buffer(text.data(), text.size(), OPTIONS, pugi::encoding_utf8);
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
    if (refersToForbiddenCharacter(text) || !load(*document, text) || !fitsDepth(*document, MAXIMUM_DEPTH)) {
        return {};
    }
    const pugi::xml_node root = onlyElement(*document);
    return {std::move(document), root.internal_object()};
}

std::string XmlElement::describeFault(std::string_view text) {
    if (refersToForbiddenCharacter(text)) {
        return "A character reference names a character that XML does not allow";
    }
    pugi::xml_document document;
    if (const auto result = load(document, text); !result) {
        return std::string(result.description()) + " at offset " + std::to_string(result.offset);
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
