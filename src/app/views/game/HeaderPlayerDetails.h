#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace tessaro {

/// One player's half of the game header: the name above, and the score and the rank on a line below. It starts without
/// a score, and takes no touches.
class HeaderPlayerDetails final : public platform::Sprite {
public:
    /// `area` is its half of the header, and `baseFontSize` the size of the rank.
    HeaderPlayerDetails(const platform::Rectangle& area, double scaleFactor, int baseFontSize, bool is3GS);

    void setPlayerName(std::string_view name);
    /// Stands in the name's place, in smaller type.
    void setPlaceholder(std::string_view text);
    void setRank(std::string_view rank);
    void setRankVisible(bool visible) { _rank->setVisible(visible); }
    void setScore(int score);
    void showScore();
    /// Keeps the score left of `right`, in the parent's coordinates, shrinking a long one. Infinity lifts the limit.
    void keepScoreLeftOf(double right);
    /// Of the score's label and the rank.
    void setCaptionColour(platform::Colour colour);

    /// The line of the score, across the whole half, in the parent's coordinates.
    [[nodiscard]] platform::Rectangle lowerLine() const { return {x(), y() + _score->y(), _width, _score->height()}; }
    [[nodiscard]] double scoreFontSize() const { return _score->fontSize(); }

private:
    std::shared_ptr<platform::TextField> addLine(const platform::Rectangle& box, std::string_view text,
                                                 double fontSize);
    void fitRank();

    double _width;
    double _scoreWidth = 0;
    double _baseFontSize;
    double _nameFontSize;
    std::shared_ptr<platform::TextField> _name;
    std::shared_ptr<platform::TextField> _scoreLabel;
    std::shared_ptr<platform::TextField> _score;
    std::shared_ptr<platform::TextField> _rank;
};

}  // namespace tessaro
