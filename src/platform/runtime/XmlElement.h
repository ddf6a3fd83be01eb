#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace platform {

/// An element of a parsed document, which it keeps alive. Copies refer to the same element. A missing element is false
/// and answers every query with nothing, so queries can be chained: `root.child("a").child("b").text()`.
class XmlElement {
public:
    static constexpr int MAXIMUM_DEPTH = 64;

    XmlElement() = default;

    /// The root element. Missing if the text is malformed or not UTF-8, has a DTD or several roots, nests too deep, or
    /// holds a character that XML does not allow, as itself or by a reference.
    [[nodiscard]] static XmlElement parse(std::string_view text);

    /// Why `parse` refuses the text, for the log.
    [[nodiscard]] static std::string describeFault(std::string_view text);

    explicit operator bool() const { return _node != nullptr; }

    [[nodiscard]] std::string_view name() const;
    [[nodiscard]] std::optional<std::string> attribute(std::string_view name) const;

    /// The element's own text and CDATA sections, joined, with their blanks.
    [[nodiscard]] std::string text() const;

    /// The first child element of that name.
    [[nodiscard]] XmlElement child(std::string_view name) const;
    [[nodiscard]] std::vector<XmlElement> children() const;
    [[nodiscard]] std::vector<XmlElement> children(std::string_view name) const;

    /// The element as markup, without added line breaks or indentation.
    [[nodiscard]] std::string toString() const;

    /// Renames the element and its attributes, in the document that all copies share.
    void rename(std::string (*newNameOf)(std::string_view));

private:
    XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node);

    std::shared_ptr<pugi::xml_document> _document;
    pugi::xml_node_struct* _node = nullptr;
};

}  // namespace platform
