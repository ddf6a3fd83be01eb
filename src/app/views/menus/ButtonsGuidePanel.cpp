/*
 * Lays out a title and one row for each button of the game screen, from top to bottom. _nextY
 * holds the top of the next row in screen pixels; a row places its picture and text there, and its
 * divider then moves _nextY on. The pictures are real button objects built from the game's
 * textures, with no click handler attached here. The chat row comes last and has its own layout,
 * since it carries a note beside its name.
 */
#include "app/views/menus/ButtonsGuidePanel.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/generic/TwoStateButton.h"
#include "app/views/textfields/GameText.h"

#include <cmath>

namespace tessaro {
namespace {

using Copy = TessaroCopyConstants;
using Textures = IUITextureFactory;

constexpr platform::Point MARGIN{25, 25};
constexpr double OKAY_HEIGHT = 85;

constexpr double TITLE_SIZE = 38;
constexpr double NAME_SIZE = 24;
constexpr double NOTE_SIZE = 18;

constexpr double TITLE_HEIGHT = 50;
constexpr double ROW_HEIGHT = TwoStateButton::FACE_HEIGHT;
constexpr double GAP = 5;
constexpr double TALL_SCREEN_GAP = 18;
constexpr double CHAT_ROW_DROP = 5;

constexpr double PLAY_WIDTH = 148;
constexpr double PASS_WIDTH = 147;
constexpr platform::Point BACK_SIZE{42, 37};
constexpr platform::Point CHAT_SIZE{48, 35};

/// As shares of the box's width.
constexpr double PICTURE_CENTRE = 0.15;
constexpr double NAME_RIGHT = 0.8;
constexpr double NOTE_RIGHT = 0.95;

/// In multiples of the word's width.
constexpr double CHAT_NAME_WIDTH = 1.25;

}  // namespace

ButtonsGuidePanel::ButtonsGuidePanel(double scaleFactor, int stageWidth, int stageHeight,
                                     const IUITextureFactory& uiFactory, bool is3GS, bool isiPhone5)
    : ScrollingPanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS, MARGIN, OKAY_HEIGHT),
      _gap((isiPhone5 ? TALL_SCREEN_GAP : GAP) * scaleFactor) {
    // Most footer pictures share the standard width; only the play and pass buttons pass their
    // own.
    const auto onSkin = [&](std::string_view texture, double width = TwoStateButton::FACE_WIDTH) {
        return footerPicture(texture, width, uiFactory.getGameFooterButtonBackground());
    };
    addTitle();
    addRow(onSkin(Textures::HANDS_GUIDE_ON), Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_1);
    addRow(onSkin(Textures::RECALL_CARDS_ON), Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_2);
    addRow(onSkin(Textures::PLAY_CARDS_ON, PLAY_WIDTH), Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_3);
    addRow(onSkin(Textures::SWAP_CARDS_ON), Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_4);
    if (!isiPhone5) {
        addRow(footerPicture(Textures::EXPAND_MENU_ON, TwoStateButton::FACE_WIDTH, std::make_shared<Sprite>()),
               Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_5);
    }
    addRow(onSkin(Textures::HELP_BUTTON_ON), Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_6);
    addRow(onSkin(Textures::RESIGN_BUTTON_ON), Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_7);
    addRow(onSkin(Textures::PASS_BUTTON_ON, PASS_WIDTH), Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_8);
    addRow(headerPicture(Textures::BACK_BUTTON_ON, BACK_SIZE), Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_9);
    addChatRow();
}

// Both states get the same texture, so the "on" look shows although the button is left unselected.
std::shared_ptr<Button> ButtonsGuidePanel::footerPicture(std::string_view texture, double width,
                                                         std::shared_ptr<platform::DisplayObject> skin) const {
    return std::make_shared<TwoStateButton>(uiFactory(), scaleFactor(), uiFactory().getImage(texture),
                                            uiFactory().getImage(texture), std::move(skin), width);
}

std::shared_ptr<Button> ButtonsGuidePanel::headerPicture(std::string_view texture, platform::Point size) const {
    return std::make_shared<Button>(uiFactory(), scaleFactor(), "", size.x, size.y, uiFactory().getImage(texture));
}

void ButtonsGuidePanel::addTitle() {
    // Set first because it serves twice: as the height of the title's box, which starts at 0, and
    // as the top of the first row.
    _nextY = TITLE_HEIGHT * scaleFactor();
    addText(Copy::BUTTONS_GUIDE_PANEL_HEADER, TITLE_SIZE, {0, 0, activeArea().width, _nextY});
}

void ButtonsGuidePanel::addRow(const std::shared_ptr<Button>& picture, std::string_view name) {
    placePicture(picture);
    // The picture's origin is its middle, so half its width leads to its right edge. In a box 1000
    // wide, a picture 194 wide is centred at 150, and the name gets the space from 247 to 800.
    const double left = picture->x() + picture->width() / 2;
    const platform::Rectangle area{left, _nextY, NAME_RIGHT * activeArea().width - left, ROW_HEIGHT * scaleFactor()};
    addText(name, NAME_SIZE, area);
    addDivider(area.bottom());
}

void ButtonsGuidePanel::addChatRow() {
    _nextY += CHAT_ROW_DROP * scaleFactor();
    const auto picture = headerPicture(Textures::CHAT_BUTTON_ON, CHAT_SIZE);
    placePicture(picture);

    const double height = ROW_HEIGHT * scaleFactor();
    // The field is first made as wide as the box, so that the word can be measured, and then cut
    // to 1.25 times the word: 100 for a word 80 wide. The note starts where this field ends.
    // Adding the picture's full width, not half, leaves a gap of half a picture before the name.
    const auto name = addText(Copy::BUTTONS_GUIDE_PANEL_SUBHEADER_10, NAME_SIZE,
                              {picture->x() + picture->width(), _nextY, activeArea().width, height});
    name->setWidth(CHAT_NAME_WIDTH * name->textBounds().width);

    const double left = name->bounds().right();
    // The note starts a quarter of a row lower and is as high as a row, so the divider, which
    // follows the note's bottom, lies lower than in other rows.
    const auto note = addText(Copy::BUTTONS_GUIDE_PANEL_CONTENT_10, NOTE_SIZE,
                              {left, _nextY + height / 4, NOTE_RIGHT * activeArea().width - left, height});
    note->setHAlign(platform::HAlign::Left);
    note->setVAlign(platform::VAlign::Top);
    addDivider(note->bounds().bottom());
}

// Must run before the name is laid out, because the rows read the picture's x to find where their
// text begins.
void ButtonsGuidePanel::placePicture(const std::shared_ptr<Button>& picture) {
    picture->setPosition(PICTURE_CENTRE * activeArea().width, _nextY + ROW_HEIGHT * scaleFactor() / 2);
    content().addChild(picture);
}

// Leaves the same gap on both sides of the line. With a gap of 10, a row that ends at 206 and a
// divider 4 high, the line lies from 216 to 220 and the next row starts at 230.
void ButtonsGuidePanel::addDivider(double rowBottom) {
    const auto divider = uiFactory().getImage(Textures::DIVIDER);
    divider->setPosition((activeArea().width - divider->width()) / 2, rowBottom + _gap);
    content().addChild(divider);
    _nextY = divider->bounds().bottom() + _gap;
}

std::shared_ptr<platform::TextField> ButtonsGuidePanel::addText(std::string_view text, double size,
                                                                const platform::Rectangle& area) {
    // The type size is cut to whole screen pixels: 24 at scale 1.3 gives 31.
    auto field = makeGameText(area.width, area.height, text, std::trunc(size * scaleFactor()), WHITE, FontWeight::Bold);
    field->setPosition(area.topLeft());
    content().addChild(field);
    return field;
}

}  // namespace tessaro
