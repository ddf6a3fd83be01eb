/*
 * Builds a reply as a pugixml tree and turns the whole tree into a string at the end. An Element
 * is only a pointer to a node that its Document owns, so it must not be used once the Document is
 * gone, and its const methods still change the tree. The string overloads of attribute and text
 * are where values enter the tree; the integer overloads and field lead to them, so characters are
 * dropped there alone.
 */
#include "server/wire/Document.h"

#include "server/base/Text.h"

#include <pugixml.hpp>

namespace tessaro::server {

namespace {

struct StringWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text;
};

}  // namespace

Element Element::add(const char* name) const {
    return Element(pugi::xml_node(_node).append_child(name).internal_object());
}

Element Element::section(std::string_view type) const {
    return add("message").attribute("type", type);
}

Element Element::field(const char* name, std::string_view value) const {
    add(name).text(value);
    return *this;
}

Element Element::field(const char* name, std::int64_t value) const {
    return field(name, std::to_string(value));
}

Element Element::attribute(const char* name, std::string_view value) const {
    const std::string kept = withoutNonXmlCharacters(value);
    pugi::xml_node(_node).append_attribute(name).set_value(kept.data(), kept.size());
    return *this;
}

Element Element::attribute(const char* name, std::int64_t value) const {
    return attribute(name, std::to_string(value));
}

Element Element::text(std::string_view value) const {
    const std::string kept = withoutNonXmlCharacters(value);
    pugi::xml_node(_node).text().set(kept.data(), kept.size());
    return *this;
}

Document::Document(const char* rootName) : _document(std::make_unique<pugi::xml_document>()) {
    _document->append_child(rootName);
}

// Defaulted here and not in the header, where xml_document is only declared and the unique_ptr
// could not delete it.
Document::~Document() = default;

Element Document::root() const {
    return Element(_document->document_element().internal_object());
}

std::string Document::text() const {
    StringWriter writer;
    _document->save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.text);
}

}  // namespace tessaro::server
