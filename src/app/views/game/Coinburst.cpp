/*
 * Puts a white, shadowed score text over the coin picture. The text field is the only place the
 * score is kept: setScore() writes to it and score() reads it back.
 */
#include "app/views/game/Coinburst.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/factories/IUITextureFactory.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace tessaro {

namespace {

// In design pixels.
constexpr double TEXT_INSET = 6;
constexpr double TEXT_MARGIN = 10;
constexpr double FONT_SIZE = 40;
constexpr double SHADOW = 4;

constexpr platform::Colour WHITE = 0xFFFFFF;

}  // namespace

Coinburst::Coinburst(double scaleFactor, const IUITextureFactory& uiFactory) {
    setTouchable(false);
    const auto picture = addNew<platform::Image>(uiFactory.getTexture(IUITextureFactory::COIN_BURST));
    picture->setY(picture->height() / 2);
    // As tall as the picture and level with it. At a scale of 1 the field is 10 narrower and
    // starts at 6, which leaves 4 free at the right. Its size is fixed here; setScore() changes
    // just the text.
    _scoreText = addNew<platform::TextField>(picture->width() - TEXT_MARGIN * scaleFactor, picture->height(), "",
                                             TessaroCopyConstants::TESSARO_GAME_FONT, FONT_SIZE * scaleFactor, WHITE);
    _scoreText->setPosition(TEXT_INSET * scaleFactor, picture->y());
    _scoreText->setAutoScale(true);
    _scoreText->setShadow(platform::TextShadow{.distance = SHADOW * scaleFactor, .blur = SHADOW * scaleFactor});
}

const std::string& Coinburst::score() const {
    return _scoreText->text();
}

void Coinburst::setScore(std::string_view score) {
    _scoreText->setText(score);
}

}  // namespace tessaro
