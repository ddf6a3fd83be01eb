#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

#include <QTextLayout>

#include <string_view>

namespace platform {

class TextField;

/// A text field's text, broken into lines of one height. Coordinates run from the box's left edge and the first
/// line's top. For the platform's own source files only.
class TextLayout {
public:
    /// The space that text keeps from the edges of its box.
    static constexpr double GUTTER = 2;

    /// Stands for each character of a masked text.
    static constexpr QChar MASK{u'•'};

    explicit TextLayout(const TextField& field);

    [[nodiscard]] std::string text() const;
    [[nodiscard]] int lineCount() const { return _layout.lineCount(); }

    /// How many lines a box of this height shows.
    [[nodiscard]] int linesWithin(double height) const;

    [[nodiscard]] Rectangle boundsOfLines(int count) const;
    [[nodiscard]] Rectangle boundsOfText(std::string_view part) const;

    /// The part `area` of the first `count` lines, which lies on whole pixels.
    [[nodiscard]] Bitmap draw(int count, const Rectangle& area, Colour colour) const;

    /// How far a glyph may reach beyond the bounds of its line.
    [[nodiscard]] double overhang() const;

private:
    void setHtml(const QString& html);
    void breakLines(const QFont& font, QTextOption::WrapMode wrapMode);
    [[nodiscard]] bool fits(double height) const;

    /// Whether the line at `index` is the last of `count`, and stands for words that follow it.
    [[nodiscard]] bool isElided(int index, int count) const;
    [[nodiscard]] QString elidedText(const QTextLine& line) const;

    QTextLayout _layout;
    Qt::Alignment _alignment;
    double _tabStopDistance;
    double _lineWidth;
    double _lineHeight = 0;
};

}  // namespace platform
