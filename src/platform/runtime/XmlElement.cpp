#include "platform/runtime/XmlElement.h"

#include "platform/runtime/Text.h"

#include <pugixml.hpp>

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
    if (!load(*document, text) || !fitsDepth(*document, MAXIMUM_DEPTH)) {
        return {};
    }
    const pugi::xml_node root = onlyElement(*document);
    return {std::move(document), root.internal_object()};
}

std::string XmlElement::describeFault(std::string_view text) {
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
