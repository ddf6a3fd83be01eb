/*
 * Reads an SVG text twice, as an element tree and as a renderer, and joins the two into a list of
 * shapes. The tree supplies ids, transforms and filters, while the renderer supplies bounds and
 * later draws. Each usable child of the root becomes one shape, and all shapes share the one
 * renderer. Text that either reader rejects throws, as does an unknown name in load or
 * getChildByName.
 */
#include "platform/display/VectorSymbol.h"

#include "platform/display/Fonts.h"
#include "platform/display/QtGraphics.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/QtText.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/XmlElement.h"

#include <QFile>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

/// A blur visibly spreads by about twice its standard deviation.
constexpr double BLUR_PER_DEVIATION = 2;

/// What stands in the brackets of `function` within `text`; empty if it is not there.
std::string_view argumentsOf(std::string_view function, std::string_view text) {
    // Without the function the inner search yields npos, so the outer one finds nothing either.
    // For "scale" in "translate(10,20) scale(2)" the result is "2".
    const auto open = text.find('(', text.find(function));
    return open == std::string_view::npos ? std::string_view() : text.substr(open + 1, text.find(')', open) - open - 1);
}

std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    for (const auto& field : split(replaceAll(text, ",", " "), " ")) {
        if (const auto number = readNumber(field)) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

/// A figure for x and one for y, where a single figure stands for both.
Point pairIn(std::string_view text, double fallback) {
    const auto numbers = numbersIn(text);
    return numbers.empty() ? Point{fallback, fallback} : Point{numbers.front(), numbers.back()};
}

double numberOf(const XmlElement& element, std::string_view attribute, double fallback) {
    return readNumber(element.attribute(attribute).value_or("")).value_or(fallback);
}

Matrix transformOf(const XmlElement& element) {
    const std::string text = element.attribute("transform").value_or("");
    const Point scale = pairIn(argumentsOf("scale", text), 1);
    auto origin = numbersIn(argumentsOf("translate", text));
    // A missing translation becomes 0, 0, and a single figure moves along x only.
    origin.resize(2);
    // Scaling comes first, as SVG reads "translate(10) scale(2)": an x of 5 becomes 10 and then
    // 20.
    return Matrix::scaling(scale.x, scale.y).then(Matrix::translation(origin[0], origin[1]));
}

XmlElement filterElementOf(const XmlElement& element, const XmlElement& root) {
    const auto reference = element.attribute("filter");
    if (!reference) {
        return {};
    }
    for (const XmlElement& filter : root.child("defs").children("filter")) {
        // A reference such as "url(#glow)" leaves "#glow", hence the sign before the id.
        if ("#" + filter.attribute("id").value_or("") == argumentsOf("url", *reference)) {
            return filter;
        }
    }
    return {};
}

Filter blurOf(const XmlElement& primitive) {
    const Point blur = pairIn(primitive.attribute("stdDeviation").value_or(""), 0) * BLUR_PER_DEVIATION;
    return {.blurX = blur.x, .blurY = blur.y};
}

Filter shadowOf(const XmlElement& primitive) {
    const Point offset{numberOf(primitive, "dx", 0), numberOf(primitive, "dy", 0)};
    Filter shadow = blurOf(primitive);
    shadow.kind = Filter::Kind::Shadow;
    // The filter wants the offset as length and direction: dx 3 and dy 4 give a distance of 5 and
    // an angle of about 0.93 radians.
    shadow.distance = std::hypot(offset.x, offset.y);
    shadow.angle = std::atan2(offset.y, offset.x);
    // QColor adds an alpha byte, which the mask removes; opacity has its own attribute.
    shadow.colour = QColor(toQt(primitive.attribute("flood-color").value_or("black"))).rgb() & RGB_MASK;
    shadow.alpha = numberOf(primitive, "flood-opacity", 1);
    return shadow;
}

std::vector<Filter> filtersOf(const XmlElement& filterElement) {
    std::vector<Filter> filters;
    for (const XmlElement& primitive : filterElement.children()) {
        if (primitive.name() == "feGaussianBlur") {
            filters.push_back(blurOf(primitive));
        } else if (primitive.name() == "feDropShadow") {
            filters.push_back(shadowOf(primitive));
        }
    }
    return filters;
}

ColourTransform colourTransformOf(const XmlElement& filterElement) {
    const auto channel = [transfer = filterElement.child("feComponentTransfer")](std::string_view name) {
        const XmlElement function = transfer.child(name);
        // A slope of 1 and an intercept of 0 leave a channel as it is, so these stand in for
        // absent figures.
        return ColourTransform::Channel{numberOf(function, "slope", 1), numberOf(function, "intercept", 0)};
    };
    return {channel("feFuncR"), channel("feFuncG"), channel("feFuncB"), channel("feFuncA")};
}

}  // namespace

VectorSymbol::VectorSymbol(std::string_view svg) {
    loadEmbeddedFonts();
    const XmlElement root = XmlElement::parse(svg);
    const auto document = std::make_shared<QSvgRenderer>();
    // fromRawData does not copy, so the caller's bytes must last until load returns.
    if (!root || !document->load(QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size())))) {
        throw std::invalid_argument("The vector art is not valid SVG.");
    }
    for (const XmlElement& element : root.children()) {
        VectorShape child;
        child._id = element.attribute("id").value_or("");
        const auto dash = child._id.find('-');
        // An id of "arm-raised" gives the name "arm" and the frame label "raised". Without a dash
        // the whole id is the name.
        child._name = child._id.substr(0, dash);
        // Of several elements with the same name, such as the frames of one child, only the first
        // is kept.
        if (!document->elementExists(toQt(child._id)) || find(child._name) != nullptr) {
            continue;
        }
        child._document = document;
        child._frameLabel = dash == std::string::npos ? "" : child._id.substr(dash + 1);
        child._transform = transformOf(element);
        // The renderer's bounds include the element's own transform, so that is undone here and
        // bounds can apply it again after setScale. With a scale of 2 and a shift of 10, an extent
        // from 20 to 40 is stored as 5 to 15.
        child._localBounds = child._transform.inverted().map(fromQt(document->boundsOnElement(toQt(child._id))));
        const XmlElement filterElement = filterElementOf(element, root);
        child._filters = filtersOf(filterElement);
        child._colourTransform = colourTransformOf(filterElement);
        _children.push_back(std::move(child));
    }
}

VectorSymbol VectorSymbol::load(std::string_view name) {
    QFile file(":/art/" + toQt(name) + ".svg");
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::invalid_argument("There is no vector art named " + std::string(name));
    }
    const QByteArray svg = file.readAll();
    return VectorSymbol({svg.constData(), static_cast<std::size_t>(svg.size())});
}

VectorShape VectorSymbol::getChildByName(std::string_view name) const {
    const VectorShape* child = find(name);
    if (child == nullptr) {
        throw std::invalid_argument("The vector art has no child named " + std::string(name));
    }
    // The caller gets a copy, so its changes to scale or filters do not reach the symbol.
    return *child;
}

const VectorShape* VectorSymbol::find(std::string_view name) const {
    const auto child = std::ranges::find(_children, name, &VectorShape::name);
    // The pointer leads into _children and holds only until the list next changes.
    return child == _children.end() ? nullptr : &*child;
}

}  // namespace platform
