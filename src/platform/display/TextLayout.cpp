/*
 * Lays out a text field's characters once, at construction, then measures and paints the resulting
 * lines. The constructor picks masked, plain or HTML text, and breakLines gives it lines, several
 * times over if the text has to shrink. The other methods read the last layout and its
 * _lineHeight, so measuring and drawing agree. The count from linesWithin is meant for
 * boundsOfLines and draw, which both ask isElided about the last line.
 */
#include "platform/display/TextLayout.h"

#include "platform/display/QtFonts.h"
#include "platform/display/QtGraphics.h"
#include "platform/display/TextField.h"
#include "platform/runtime/QtText.h"
#include "platform/runtime/Text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double LINE_SPACING = 1.2;
constexpr double SMALLEST_FONT_SIZE = 6;

/// The share of a line that may hang out of the box: that of descenders and of the space between lines.
constexpr double SPARE_SHARE_OF_LINE = 0.4;

constexpr QChar ELLIPSIS{u'…'};

QString withLineSeparators(QString text) {
    // The pair goes first, so that "a\r\nb" gets one break and not two. QTextLayout breaks a line
    // at this separator, but not at a plain newline.
    return text.replace("\r\n", "\n").replace('\r', QChar::LineSeparator).replace('\n', QChar::LineSeparator);
}

}  // namespace

TextLayout::TextLayout(const TextField& field)
    : _alignment(toQt(field.hAlign())),
      _tabStopDistance(field.tabStopDistance()),
      _lineWidth(std::max(field.localBounds().width - 2 * GUTTER, 1.0)) {
    _layout.setCacheEnabled(true);
    if (field.masked()) {
        _layout.setText(QString(static_cast<qsizetype>(characterCount(field.text())), MASK));
    } else if (field.text().empty() && !field.htmlText().empty()) {
        setHtml(toQt(field.htmlText()));
    } else {
        _layout.setText(withLineSeparators(toQt(field.text())));
    }

    double size = field.fontSize();
    // Each try must fit without splitting a word. From 9 pixels it tries 9, 8 and 7, then takes 6
    // unchecked, where words may break anywhere.
    for (; field.autoScale() && size > SMALLEST_FONT_SIZE; --size) {
        breakLines(fontOf(field, size), QTextOption::WordWrap);
        if (fits(field.localBounds().height)) {
            return;
        }
    }
    breakLines(fontOf(field, size), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

std::string TextLayout::text() const {
    return _layout.text().replace(QChar::LineSeparator, '\n').toStdString();
}

int TextLayout::linesWithin(double height) const {
    const double room = std::max(std::floor(height / _lineHeight + SPARE_SHARE_OF_LINE), 1.0);
    return static_cast<int>(std::min<double>(room, lineCount()));
}

Rectangle TextLayout::boundsOfLines(int count) const {
    Rectangle bounds;
    for (int index = 0; index < count; ++index) {
        const QTextLine line = _layout.lineAt(index);
        // The elided line is drawn from other text than its own, so its whole width counts.
        const QRectF extent = isElided(index, count) ? line.rect() : line.naturalTextRect();
        bounds = bounds.united({extent.x(), index * _lineHeight, extent.width(), _lineHeight});
    }
    return bounds;
}

Rectangle TextLayout::boundsOfText(std::string_view part) const {
    const QString wanted = withLineSeparators(toQt(part));
    const auto start = static_cast<int>(_layout.text().indexOf(wanted));
    const int end = start + static_cast<int>(wanted.size());

    Rectangle bounds;
    for (int index = 0; start >= 0 && index < lineCount(); ++index) {
        const QTextLine line = _layout.lineAt(index);
        // An occurrence may run over several lines. If it covers characters 8 to 14 and this line
        // ends at 10, the line adds 8 to 10 and the next one the rest.
        const int from = std::max(start, line.textStart());
        const int to = std::min(end, line.textStart() + line.textLength());
        if (from < to) {
            const auto [left, right] = std::minmax({line.cursorToX(from), line.cursorToX(to)});
            bounds = bounds.united({left, index * _lineHeight, right - left, _lineHeight});
        }
    }
    return bounds;
}

Bitmap TextLayout::draw(int count, const Rectangle& area, Colour colour) const {
    Bitmap bitmap(static_cast<int>(area.width), static_cast<int>(area.height));
    QPainter painter(&QtBitmap::image(bitmap));
    painter.translate(-area.x, -area.y);
    painter.setPen(toQtColour(colour));
    painter.setFont(_layout.font());
    for (int index = 0; index < count; ++index) {
        const QTextLine line = _layout.lineAt(index);
        if (isElided(index, count)) {
            painter.drawText(line.rect(), static_cast<int>(_alignment) | Qt::TextDontClip, elidedText(line));
        } else {
            line.draw(&painter, {});
        }
    }
    painter.end();
    return bitmap;
}

double TextLayout::overhang() const {
    return std::ceil(_lineHeight / 5);
}

void TextLayout::setHtml(const QString& html) {
    QTextDocument document;
    document.setHtml("<div style='white-space:pre-wrap'>" + withLineSeparators(html) + "</div>");

    QList<QTextLayout::FormatRange> formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto range : block.textFormats()) {
            // A block counts its ranges from its own start, the layout from the start of the whole
            // text. After a first block "ab" and its separator, a range at 0 becomes one at 3.
            range.start += block.position();
            formats.append(range);
        }
    }
    _layout.setText(document.toRawText().replace(QChar::ParagraphSeparator, QChar::LineSeparator));
    _layout.setFormats(formats);
}

void TextLayout::breakLines(const QFont& font, QTextOption::WrapMode wrapMode) {
    QTextOption option(_alignment);
    option.setWrapMode(wrapMode);
    if (_tabStopDistance > 0) {
        option.setTabStopDistance(_tabStopDistance);
    }
    _layout.setTextOption(option);
    _layout.setFont(font);
    // Set even for empty text, because linesWithin divides by it. A font of 12 pixels gives 14.4,
    // rounded to 14.
    _lineHeight = std::round(font.pixelSize() * LINE_SPACING);
    if (_layout.text().isEmpty()) {
        return;
    }

    // Capitals stand in the middle of their line, on a whole pixel, whichever fallback fonts the line draws on.
    const double baseline = std::round((_lineHeight + QFontMetricsF(font).capHeight()) / 2);
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(_lineWidth);
        line.setPosition({GUTTER, line.lineNumber() * _lineHeight + baseline - line.ascent()});
    }
    _layout.endLayout();
}

bool TextLayout::fits(double height) const {
    // Word wrap lets a word too long for the line stick out, which only the width reveals.
    const Rectangle bounds = boundsOfLines(lineCount());
    return bounds.width <= _lineWidth && bounds.height <= height;
}

bool TextLayout::isElided(int index, int count) const {
    // Blank lines that are cut off need no ellipsis. The count is checked first, since lineAt
    // needs a line that exists.
    return index == count - 1 && count < lineCount() &&
           !_layout.text().mid(_layout.lineAt(count).textStart()).trimmed().isEmpty();
}

QString TextLayout::elidedText(const QTextLine& line) const {
    // Reading on past this line's end fills the width before the cut. The added ellipsis serves a
    // line that ends at a break: "one" before "two" becomes "one…".
    const QString rest = _layout.text().mid(line.textStart()).section(QChar::LineSeparator, 0, 0);
    return QFontMetricsF(_layout.font()).elidedText(rest + ELLIPSIS, Qt::ElideRight, _lineWidth);
}

}  // namespace platform
