/*
 * Builds the footer from a background, the rack and two rows of buttons, and slides it between a
 * folded and an open position. The constructor works downwards: the rack is measured and placed
 * first, the first row hangs from it, and the resting positions follow from that row. A table
 * describes the action buttons, whose taps go out as events under the button's own name. The same
 * names let the page light a button through setButtonSelectedState().
 */
#include "app/views/game/GamePageFooterSection.h"

#include "app/factories/IUITextureFactory.h"
#include "app/views/game/GameBars.h"
#include "app/views/game/GamePageRackSection.h"
#include "app/views/generic/TwoStateButton.h"

#include <array>
#include <numeric>

namespace tessaro {

namespace {

using Footer = GamePageFooterSection;
using UI = IUITextureFactory;

// This and the sizes below are design pixels, multiplied by scaleFactor where they are used.
constexpr double BACKGROUND_HEIGHT = 237.6 + 5;
/// As a share of the stage's height.
constexpr double RACK_TOP = 0.01;
/// As a share of the rack's front and the cards that stand out above the footer.
constexpr double CARD_OVERLAY = 0.3;

constexpr double ROW_OFFSET = 30;
constexpr double BUTTON_HEIGHT = TwoStateButton::FACE_HEIGHT;
// The middle of the second row, counted from the footer's top and not from the rack: 30 + 218.34,
// less 1.1 button heights.
constexpr double SECOND_ROW_Y = ROW_OFFSET + 0.9 * BACKGROUND_HEIGHT - 1.1 * BUTTON_HEIGHT;
/// How far the stage's bottom edge lies below the first row's middle when folded, and below the top when open.
constexpr double FOLDED_CLEARANCE = 0.6 * BUTTON_HEIGHT;
// Comes to 232.47 against a background of 242.6, so about 10 design pixels of the background stay
// below the stage's edge when the footer is open.
constexpr double OPEN_HEIGHT = 0.95 * BACKGROUND_HEIGHT + 2;

constexpr double NARROW = TwoStateButton::FACE_WIDTH;
constexpr double WIDE = 148;
/// The last column is the arrow's.
constexpr std::array COLUMN_WIDTHS{NARROW, NARROW, WIDE, NARROW, NARROW};

enum class Row { First, Second };
// SetByPage buttons start unlit and are collected in _switchedButtons; the others are lit once and
// not kept there.
enum class Light { AlwaysOn, SetByPage };

struct ActionButton {
    Footer::Action action;
    std::string_view onTexture;
    std::string_view offTexture;
    Row row;
    // Indexes both COLUMN_WIDTHS and the computed centres, so it must stay below their size. Rows
    // share the columns, which lines up Pass under Play.
    std::size_t column;
    Light light;
};

constexpr ActionButton ACTION_BUTTONS[] = {
    {Footer::BUTTON_HANDS_GUIDE, UI::HANDS_GUIDE_ON, UI::HANDS_GUIDE_OFF, Row::First, 0, Light::AlwaysOn},
    {Footer::BUTTON_RECALL_CARDS, UI::RECALL_CARDS_ON, UI::RECALL_CARDS_OFF, Row::First, 1, Light::SetByPage},
    {Footer::BUTTON_PLAY, UI::PLAY_CARDS_ON, UI::PLAY_CARDS_OFF, Row::First, 2, Light::SetByPage},
    {Footer::BUTTON_SWAP_CARDS, UI::SWAP_CARDS_ON, UI::SWAP_CARDS_OFF, Row::First, 3, Light::SetByPage},
    {Footer::BUTTON_HELP, UI::HELP_BUTTON_ON, UI::HELP_BUTTON_OFF, Row::Second, 0, Light::AlwaysOn},
    {Footer::BUTTON_RESIGN, UI::RESIGN_BUTTON_ON, UI::RESIGN_BUTTON_OFF, Row::Second, 1, Light::AlwaysOn},
    {Footer::BUTTON_PASS, UI::PASS_BUTTON_ON, UI::PASS_BUTTON_OFF, Row::Second, 2, Light::SetByPage},
};

/// The middles of the columns, spread over `width` with equal gaps.
std::array<double, COLUMN_WIDTHS.size()> columnCentres(double width, double scaleFactor) {
    const double filled = std::accumulate(COLUMN_WIDTHS.begin(), COLUMN_WIDTHS.end(), 0.0) * scaleFactor;
    // Four gaps part five columns. If NARROW were 80, the columns would fill 468; a width of 628
    // at scale 1 then leaves gaps of 40 and centres at 40, 160, 314, 468 and 588.
    const double gap = (width - filled) / (COLUMN_WIDTHS.size() - 1);
    std::array<double, COLUMN_WIDTHS.size()> centres{};
    double left = 0;
    for (std::size_t column = 0; column < centres.size(); ++column) {
        centres[column] = left + COLUMN_WIDTHS[column] * scaleFactor / 2;
        left += COLUMN_WIDTHS[column] * scaleFactor + gap;
    }
    return centres;
}

}  // namespace

GamePageFooterSection::GamePageFooterSection(double scaleFactor, int stageWidth, int stageHeight,
                                             const IUITextureFactory& uiFactory,
                                             const std::shared_ptr<GamePageRackSection>& rack, bool isIphone5)
    : _isIphone5(isIphone5), _isExpanded(isIphone5) {
    const auto background = makeBarBackground(uiFactory, stageWidth);
    background->setHeight(BACKGROUND_HEIGHT * scaleFactor);
    addChild(background);

    addChild(rack);
    // Measured while the rack is still at its original position and no buttons exist, so what
    // exceeds the background is the cards standing out above. Placing the rack first would change
    // the result. With 37 above and a rack front of 103, the overlay space is 0.3 * 140 = 42.
    const double cardsAboveTop = Sprite::height() - background->height();
    _cardOverlaySpace = CARD_OVERLAY * (cardsAboveTop + rack->rackFrontGraphicHeight());
    rack->setPosition(stageWidth / 2.0, RACK_TOP * stageHeight);

    // Depends on the rack's final position, so it has to follow setPosition().
    const double firstRowY = rack->y() + rack->height() / 2 + (ROW_OFFSET + BUTTON_HEIGHT / 2) * scaleFactor;
    addButtons(uiFactory, scaleFactor, {rack->x() - rack->width() / 2, firstRowY}, rack->width());

    // With a stage 1000 high, the row's middle at 150 and a clearance of 40, the folded footer
    // lies at y = 810 and shows 190. A button reaches half its height below its middle, so a tenth
    // of a height stays free under the row.
    _unexpandedYPosition = static_cast<int>(stageHeight - firstRowY - FOLDED_CLEARANCE * scaleFactor);
    _expandedYPosition = static_cast<int>(stageHeight - OPEN_HEIGHT * scaleFactor);
    // Where the footer folds, this counts the folded part alone and stays the same when it opens.
    _visualHeight = isIphone5 ? static_cast<int>(Sprite::height()) : stageHeight - _unexpandedYPosition;
    setY(isIphone5 ? _expandedYPosition : _unexpandedYPosition);
}

void GamePageFooterSection::toggleExpansion() {
    // This return also guards _expandButton below, which is null on a tall screen.
    if (_isIphone5) {
        return;
    }
    _isExpanded = !_isExpanded;
    // Shown before the slide in both directions, so the row is seen moving. The completion handler
    // reads _isExpanded at that moment, so the row is hidden only if the footer is then folded.
    _secondRow->setVisible(true);
    tween(ANIMATION_TIME, {.y = _isExpanded ? _expandedYPosition : _unexpandedYPosition,
                           .onComplete = [this] { _secondRow->setVisible(_isExpanded); }});
    // Negating the scale turns the arrow upside down, and the next toggle turns it back.
    _expandButton->setScaleY(-_expandButton->scaleY());
    _expandButton->setSelected(_isExpanded);
}

void GamePageFooterSection::setButtonSelectedState(Action button, bool selected) {
    // A name that is not in this list, such as Help or the arrow, matches nothing and changes
    // nothing.
    for (const auto& switched : _switchedButtons) {
        if (button == switched->name()) {
            switched->setSelected(selected);
        }
    }
}

void GamePageFooterSection::addButtons(const IUITextureFactory& uiFactory, double scaleFactor, platform::Point start,
                                       double width) {
    const auto centres = columnCentres(width, scaleFactor);
    // With the example centres above, the shift is (588 - 468) / 2 = 60: four columns spanning 0
    // to 508 move to 60 to 568, centred in 628.
    if (_isIphone5) {
        // The other columns close up around the middle, in place of the arrow.
        start.x += (centres.back() - centres[centres.size() - 2]) / 2;
    } else {
        addExpandButton(uiFactory, scaleFactor, {start.x + centres.back(), start.y});
    }

    // A child of the footer at its origin, so the row slides along, is hidden as a whole, and
    // takes positions counted from the footer's top.
    _secondRow = addNew<platform::Sprite>();
    for (const ActionButton& entry : ACTION_BUTTONS) {
        const bool isInFirstRow = entry.row == Row::First;
        const auto button =
            (isInFirstRow ? *this : *_secondRow)
                .addNew<TwoStateButton>(uiFactory, scaleFactor, uiFactory.getImage(entry.onTexture),
                                        uiFactory.getImage(entry.offTexture), uiFactory.getGameFooterButtonBackground(),
                                        COLUMN_WIDTHS[entry.column], BUTTON_HEIGHT, entry.light == Light::AlwaysOn);
        // The name is the event's text, which setButtonSelectedState() compares with the action it
        // is given.
        button->setName(std::string(entry.action.text()));
        button->setPosition(start.x + centres[entry.column], isInFirstRow ? start.y : SECOND_ROW_Y * scaleFactor);
        button->onClick(this, [this, action = entry.action] { dispatchEvent(platform::Event(action)); });
        if (entry.light == Light::SetByPage) {
            _switchedButtons.push_back(button);
        }
    }
}

void GamePageFooterSection::addExpandButton(const IUITextureFactory& uiFactory, double scaleFactor,
                                            platform::Point centre) {
    // An empty sprite stands in for the background that the action buttons get, so the arrow has
    // no plate behind it. Its tap goes straight to toggleExpansion() and sends no action.
    _expandButton = addNew<TwoStateButton>(uiFactory, scaleFactor, uiFactory.getImage(UI::EXPAND_MENU_ON),
                                           uiFactory.getImage(UI::EXPAND_MENU_OFF), std::make_shared<Sprite>());
    _expandButton->setName(std::string(EXPAND_BUTTON));
    _expandButton->setPosition(centre);
    _expandButton->onClick(this, &GamePageFooterSection::toggleExpansion);
}

}  // namespace tessaro
