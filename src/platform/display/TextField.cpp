/*
 * Lays out text and draws it into one bitmap patch, doing each as late as possible. Setters that
 * affect line breaking drop the layout, and the next question about lines or bounds builds it
 * again from the field's properties. The bitmap is kept separately under the look id it was drawn
 * for, so measuring never rasterises. Layout coordinates know nothing of vertical alignment;
 * `topOfText` supplies that shift for bounds and patches alike.
 */
#include "platform/display/TextField.h"

#include "platform/display/Filter.h"
#include "platform/display/TextLayout.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

namespace {

// The edges are rounded, not the size: from 0.4 to 10.2 becomes 0 to 11, where rounding up the
// width of 9.8 would give 10 and cut the right edge.
Rectangle outToWholePixels(const Rectangle& area) {
    const double left = std::floor(area.x);
    const double top = std::floor(area.y);
    return {left, top, std::ceil(area.right()) - left, std::ceil(area.bottom()) - top};
}

Filter filterFor(const TextShadow& shadow) {
    return {.kind = Filter::Kind::Shadow,
            .blurX = shadow.blur,
            .blurY = shadow.blur,
            .distance = shadow.distance,
            .angle = shadow.angleDegrees * std::numbers::pi / 180,
            .colour = shadow.colour,
            .alpha = shadow.alpha};
}

}  // namespace

TextField::TextField(double width, double height, std::string text, std::string_view fontName, double fontSize,
                     Colour colour, bool bold)
    : _box{0, 0, width, height},
      _text(std::move(text)),
      _fontName(fontName),
      _fontSize(fontSize),
      _colour(colour),
      _bold(bold) {}

TextField::~TextField() = default;

// Setting an equal value costs nothing, and text is compared before any string is built from the
// view. Otherwise the layout must go, since it was made from the old value, and the look is
// reported as changed.
template <class T, class Value>
void TextField::changeLayout(T& property, const Value& value) {
    if (property != value) {
        property = value;
        _layout.reset();
        lookChanged();
    }
}

void TextField::setText(std::string_view text) {
    changeLayout(_text, text);
}

void TextField::setHtmlText(std::string_view html) {
    changeLayout(_htmlText, html);
}

void TextField::setMasked(bool masked) {
    changeLayout(_masked, masked);
}

void TextField::setFontSize(double size) {
    changeLayout(_fontSize, size);
}

void TextField::setBold(bool bold) {
    changeLayout(_bold, bold);
}

void TextField::setHAlign(HAlign align) {
    changeLayout(_hAlign, align);
}

void TextField::setTabStopDistance(double distance) {
    changeLayout(_tabStopDistance, distance);
}

void TextField::setAutoScale(bool autoScale) {
    changeLayout(_autoScale, autoScale);
}

void TextField::setWidth(double width) {
    changeLayout(_box.width, width);
}

void TextField::setHeight(double height) {
    // Views grow a box step by step until its text fits, and the lines need not be broken anew for that.
    if (_autoScale) {
        // With automatic scaling a change of height counts as a change of layout, so the old one
        // cannot stay.
        changeLayout(_box.height, height);
    } else {
        changeLook(_box.height, height);
    }
}

std::string TextField::displayedText() const {
    // Plain text is returned without building a layout. Masked text, and HTML that has no plain
    // text beside it, are known only to the layout.
    return _masked || (_text.empty() && !_htmlText.empty()) ? layout().text() : _text;
}

Rectangle TextField::textBounds() const {
    return layout().boundsOfLines(layout().lineCount()).translated({0, topOfText()});
}

int TextField::lineCount() const {
    return layout().lineCount();
}

Rectangle TextField::boundsOfText(std::string_view part) const {
    return layout().boundsOfText(part).translated({0, topOfText()});
}

std::vector<Patch> TextField::patches() const {
    // Notes the current look id and compares it with the one noted before, so an unchanged field
    // returns the bitmap it already has.
    if (std::exchange(_patchesLookId, lookId()) != lookId()) {
        _patches = rasterise();
    }
    return _patches;
}

const TextLayout& TextField::layout() const {
    if (_layout == nullptr) {
        _layout = std::make_unique<TextLayout>(*this);
    }
    return *_layout;
}

double TextField::topOfText() const {
    // What the box leaves over beside the lines that fit, not beside all lines.
    const double spare = _box.height - layout().boundsOfLines(layout().linesWithin(_box.height)).height;
    switch (_vAlign) {
    case VAlign::Top:
        return TextLayout::GUTTER;
    case VAlign::Bottom:
        return std::round(spare - TextLayout::GUTTER);
    case VAlign::Centre:
        break;
    }
    // A box 40 high with 24 of lines has 16 to spare, so the text starts at 8. Rounding keeps the
    // glyphs on whole pixels of the field.
    return std::round(spare / 2);
}

std::vector<Patch> TextField::rasterise() const {
    const int lines = layout().linesWithin(_box.height);
    const Rectangle bounds = layout().boundsOfLines(lines);
    // Empty text, or a box too low for any line, yields no patch at all.
    if (bounds.isEmpty()) {
        return {};
    }
    const Rectangle ink = bounds.inflated(layout().overhang());
    // Glyphs may stick out of their lines, and a shadow reaches further still. The bitmap has to
    // have that room before drawing, because the filter works inside it.
    const Rectangle area = outToWholePixels(_shadow ? filterFor(*_shadow).reach(ink) : ink);
    Bitmap glyphs = layout().draw(lines, area, _colour);
    if (_shadow) {
        filterFor(*_shadow).applyTo(glyphs);
    }
    // The glyphs were drawn in layout coordinates, so the vertical alignment is added to the
    // patch's area alone.
    return {{.area = area.translated({0, topOfText()}), .texture = Texture(glyphs)}};
}

}  // namespace platform
