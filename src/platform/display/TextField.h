#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextShadow {
    double distance = 4;
    double angleDegrees = 45;
    double blur = 4;
    Colour colour = 0x000000;
    double alpha = 1;

    friend bool operator==(const TextShadow&, const TextShadow&) = default;
};

class TextLayout;

/// Text in a box: wrapped, and centred both ways until told otherwise. The whole box takes touches.
///
/// Lines for which the box is too low are left out, and the last one shown ends in an ellipsis; the first always shows.
/// The text is laid out only when measured or drawn, and becomes a texture only when it comes into view.
class TextField : public DisplayObject {
public:
    /// `fontSize` is in pixels. A `fontName` that is not one of the program's own fonts means its rounded standard one.
    TextField(double width, double height, std::string text = {}, std::string_view fontName = {}, double fontSize = 12,
              Colour colour = 0x000000, bool bold = false);
    ~TextField() override;

    /// Plain text, never read as markup.
    [[nodiscard]] const std::string& text() const { return _text; }
    void setText(std::string_view text);

    /// HTML with `font color`, `b`, `i`, `u` and `br` tags, shown while the plain text is empty. Line breaks count.
    [[nodiscard]] const std::string& htmlText() const { return _htmlText; }
    void setHtmlText(std::string_view html);

    /// A masked field shows a dot for each character.
    [[nodiscard]] bool masked() const { return _masked; }
    void setMasked(bool masked);

    /// The characters that the field shows: without tags, or the dots.
    [[nodiscard]] std::string displayedText() const;

    [[nodiscard]] const std::string& fontName() const { return _fontName; }
    [[nodiscard]] double fontSize() const { return _fontSize; }
    void setFontSize(double size);
    [[nodiscard]] bool bold() const { return _bold; }
    void setBold(bool bold);
    [[nodiscard]] Colour colour() const { return _colour; }
    void setColour(Colour colour) { changeLook(_colour, colour); }

    [[nodiscard]] HAlign hAlign() const { return _hAlign; }
    void setHAlign(HAlign align);
    [[nodiscard]] VAlign vAlign() const { return _vAlign; }
    void setVAlign(VAlign align) { changeLook(_vAlign, align); }

    /// Whether the text shrinks until it fits the box without a broken word. `fontSize` stays as it was set.
    [[nodiscard]] bool autoScale() const { return _autoScale; }
    void setAutoScale(bool autoScale);

    void setShadow(const std::optional<TextShadow>& shadow) { changeLook(_shadow, shadow); }

    /// How far apart the stops are that a tab moves to, in pixels; 0 keeps the standard distance.
    [[nodiscard]] double tabStopDistance() const { return _tabStopDistance; }
    void setTabStopDistance(double distance);

    /// These resize the box, and leave the field's scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// Around all lines in the field's own coordinates, also those that the box has no room for. Empty without text.
    [[nodiscard]] Rectangle textBounds() const;

    /// How many lines the text breaks into at the box's width, also those that the box has no room for.
    [[nodiscard]] int lineCount() const;

    /// Around the first occurrence of `part` in the displayed text; empty if there is none.
    [[nodiscard]] Rectangle boundsOfText(std::string_view part) const;

    [[nodiscard]] Rectangle localBounds() const override { return _box; }
    [[nodiscard]] std::vector<Patch> patches() const override;

private:
    template <class T, class Value>
    void changeLayout(T& property, const Value& value);

    [[nodiscard]] const TextLayout& layout() const;
    [[nodiscard]] double topOfText() const;
    [[nodiscard]] std::vector<Patch> rasterise() const;

    Rectangle _box;
    std::string _text;
    std::string _htmlText;
    std::string _fontName;
    double _fontSize;
    Colour _colour;
    bool _bold;
    bool _masked = false;
    bool _autoScale = false;
    HAlign _hAlign = HAlign::Centre;
    VAlign _vAlign = VAlign::Centre;
    double _tabStopDistance = 0;
    std::optional<TextShadow> _shadow;

    mutable std::unique_ptr<TextLayout> _layout;
    mutable std::vector<Patch> _patches;
    mutable std::uint64_t _patchesLookId = 0;
};

}  // namespace platform
