#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace tessaro::server {

/// An element of a `Document` that is being written. Whatever text it is given is escaped, and loses the characters
/// that XML cannot carry, which older records and refused requests may hold.
class Element {
public:
    /// Appends a child and returns it.
    Element add(const char* name) const;

    /// Appends a `message` child, the section of a reply, and returns it.
    Element section(std::string_view type) const;

    /// These return this element, so that calls can be chained. A field is a child that holds only text.
    Element field(const char* name, std::string_view value) const;
    Element field(const char* name, std::int64_t value) const;
    Element attribute(const char* name, std::string_view value) const;
    Element attribute(const char* name, std::int64_t value) const;
    Element text(std::string_view value) const;

private:
    friend class Document;
    explicit Element(pugi::xml_node_struct* node) : _node(node) {}

    pugi::xml_node_struct* _node;
};

/// XML on its way out.
class Document {
public:
    explicit Document(const char* rootName = "reply");
    ~Document();

    [[nodiscard]] Element root() const;

    /// Compact, and without a declaration.
    [[nodiscard]] std::string text() const;

private:
    std::unique_ptr<pugi::xml_document> _document;
};

[[nodiscard]] constexpr std::string_view flagText(bool value) {
    return value ? "true" : "false";
}

}  // namespace tessaro::server
