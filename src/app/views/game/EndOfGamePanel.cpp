/*
 * Shows how a game ended: the reason, a section for each side and the result, stacked in a box
 * with buttons. The constructor adds the parts still without their texts, and buildRacks() fills
 * them from the names, scores, racks and resignations of both sides, which must be in place by
 * then. Building a section also takes the rack's deduction off that side's score, so the result is
 * worked out afterwards. readjust() then sizes the box to its contents and stacks the parts.
 */
#include "app/views/game/EndOfGamePanel.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/factories/ICardTextureFactory.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/game/CardRow.h"
#include "app/views/textfields/GameText.h"
#include "tessaro/RackRules.h"

#include <algorithm>
#include <limits>

namespace tessaro {

namespace {

using Copy = TessaroCopyConstants;
using platform::HAlign;

/// In screen pixels.
constexpr double AREA_INSET = 5;

constexpr double REASON_FONT_SIZE = 28;
constexpr double RESULT_FONT_SIZE = 25;
constexpr double NAME_FONT_SIZE = 30;
constexpr double RESIGNED_FONT_SIZE = 2 * NAME_FONT_SIZE;
constexpr double ROW_FONT_SIZE = 20;
/// In multiples of its type size.
constexpr double LINE_HEIGHT = 1.5;

/// Between the sides of the box and the two long texts, and between those sides and a section.
constexpr double TEXT_MARGIN = 20;
constexpr double SECTION_MARGIN = 80;
constexpr double ROW_GAP = 10;
constexpr double CARD_GAP = 10;

/// What the box has besides its parts: the gaps between them and, for the most part, the buttons' room.
constexpr double SPARE_HEIGHT = 200;

// In screen pixels. Above each part; the result stands a little further from the divider over it.
constexpr double PART_GAP = 5;
constexpr double RESULT_GAP = 10;

/// Three of them leave room between each other and the sides of the box.
constexpr double BUTTON_WIDTH = 180;
constexpr double BUTTON_HEIGHT = 75;

// A negative score keeps its sign, as in "-3pts".
std::string points(int score) {
    return std::to_string(score) + "pts";
}

std::shared_ptr<platform::TextField> addText(platform::Sprite& section, const platform::Rectangle& box,
                                             std::string_view text, double fontSize, HAlign align = HAlign::Centre) {
    auto field = makeGameText(box.width, box.height, text, fontSize);
    field->setPosition(box.topLeft());
    field->setHAlign(align);
    section.addChild(field);
    return field;
}

}  // namespace

EndOfGamePanel::EndOfGamePanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                               const ICardTextureFactory& cardFactory, bool is3GS, bool isFacebookUser)
    : BasePanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS), _cardFactory(cardFactory) {
    // The width is final, but the height of 0 is a placeholder until readjust() has measured the
    // parts.
    centreActiveArea(stageWidth - 2 * AREA_INSET, 0);
    flattenContent().setTouchable(true);

    const double textWidth = activeArea().width - 2 * TEXT_MARGIN * scaleFactor;
    _reasonText = makeGameText(textWidth, 0, {}, REASON_FONT_SIZE * scaleFactor);
    _resultText = makeGameText(textWidth, 0, {}, RESULT_FONT_SIZE * scaleFactor);
    // Makes a new image at each call, because every divider needs its own place on the panel.
    const auto divider = [&uiFactory] { return uiFactory.getImage(IUITextureFactory::DIVIDER); };
    // The order from top to bottom, which readjust() follows.
    _parts = {_reasonText, divider(), _player.section, divider(), _opponent.section, divider(), _resultText};
    for (const auto& part : _parts) {
        addChild(part);
    }

    addButton(Copy::BUTTON_TEXT_MENU, BUTTON_WIDTH, BUTTON_HEIGHT)->onClick(this, [this] {
        // The event goes out before the panel is dismissed. Sharing, below, leaves the panel open.
        dispatchEvent(platform::Event(MENU));
        dismiss();
    });
    addDismissButton(Copy::BUTTON_TEXT_SHOW_BOARD, BUTTON_WIDTH, BUTTON_HEIGHT);
    if (isFacebookUser) {
        addButton(Copy::BUTTON_TEXT_SHARE_RESULT_TO_FACEBOOK, BUTTON_WIDTH, BUTTON_HEIGHT)->onClick(this, [this] {
            dispatchEvent(platform::Event(SHARE));
        });
    }
}

// To be called once for a game: a second call would add the section texts again and deduct the
// racks again.
void EndOfGamePanel::buildRacks() {
    setReasonText(std::string(Copy::GAME_OVER_PANEL_HEADER) + '\n' + reason());
    buildSection(_opponent);
    buildSection(_player);
    // Only now do the scores include the deductions, and the winner depends on them.
    setResultText(result());
    readjust();
}

// A resignation outweighs the scores. Equal scores give false, so a caller must tell a draw from a
// defeat.
bool EndOfGamePanel::playerHasWon() const {
    return _opponent.hasResigned || (!_player.hasResigned && _player.score > _opponent.score);
}

void EndOfGamePanel::setReasonText(std::string_view text) {
    setFittedText(*_reasonText, text);
}

void EndOfGamePanel::setResultText(std::string_view text) {
    setFittedText(*_resultText, text);
}

void EndOfGamePanel::readjust() {
    // At a scale of 1, parts 300 high in all make a box of 500. The gaps use 6 * 5 + 10 = 40 of
    // the spare 200, which leaves 160 below the result.
    double height = SPARE_HEIGHT * scaleFactor();
    for (const auto& part : _parts) {
        height += part->height();
    }
    centreActiveArea(activeArea().width, height);

    // Read after the area has been centred anew, since its top moves with its height.
    double top = activeArea().y;
    for (const auto& part : _parts) {
        top += part == _resultText ? RESULT_GAP : PART_GAP;
        part->setPosition(activeArea().centre().x - part->width() / 2, top);
        top += part->height();
    }
    reDraw();
}

void EndOfGamePanel::fadeIn() {
    // Takes in texts that were set after the last layout.
    readjust();
    BasePanel::fadeIn();
}

void EndOfGamePanel::dismiss(bool /*remove*/) {
    // The base class is told to remove the panel whatever the caller passed.
    BasePanel::dismiss(true);
}

// Puts the name on top, then either the notice of resignation or the score rows. A side that
// resigned keeps its score without a deduction.
void EndOfGamePanel::buildSection(Side& side) {
    const double nameSize = NAME_FONT_SIZE * scaleFactor();
    platform::Rectangle line{0, 0, activeArea().width - 2 * SECTION_MARGIN * scaleFactor(), LINE_HEIGHT * nameSize};
    shrinkToOneLine(*addText(*side.section, line, side.name, nameSize), nameSize);
    // Moves on by the name's full line, even if its type was shrunk: 45 at a scale of 1.
    line.y = line.bottom();

    if (side.hasResigned) {
        const double size = RESIGNED_FONT_SIZE * scaleFactor();
        line.height = LINE_HEIGHT * size;
        addText(*side.section, line, Copy::GAME_OVER_RESIGNED, size);
    } else {
        addScoreRows(side, line);
    }
}

void EndOfGamePanel::addScoreRows(Side& side, platform::Rectangle line) {
    platform::Sprite& section = *side.section;
    const double size = ROW_FONT_SIZE * scaleFactor();
    // The position must change before the height, as bottom() still needs the old row's height. At
    // a scale of 1, a row at 45 that is 30 high puts the next one at 85.
    const auto beginNextRow = [&](double height) {
        line.y = line.bottom() + ROW_GAP * scaleFactor();
        line.height = height;
    };

    line.height = LINE_HEIGHT * size;
    addText(section, line, Copy::GAME_OVER_PANEL_POINTS_SCORED, size, HAlign::Left);
    addText(section, line, "= " + points(side.score), size, HAlign::Right);

    // As high as a small card, so that the rack fits in the row.
    beginNextRow(_cardFactory.smallCardHeight());
    // Added to the score below, so it has to be zero or negative: 50 with -12 gives 38. The score
    // is first raised to at least the lowest int minus the deduction, which keeps the sum from
    // overflowing.
    const int deduction = rackDeduction(side.rack);
    if (side.rack.empty()) {
        addText(section, {0, line.y, line.width / 2, line.height}, Copy::GAME_OVER_PANEL_NO_DEDUCTIONS, size);
    } else {
        section.addNew<CardRow>(_cardFactory, side.rack, CARD_GAP * scaleFactor())->setY(line.y);
    }
    addText(section, line, points(deduction), size, HAlign::Right);

    beginNextRow(LINE_HEIGHT * size);
    // The score is the server's, and may be any number.
    side.score = std::max(side.score, std::numeric_limits<int>::min() - deduction) + deduction;
    addText(section, line, Copy::GAME_OVER_TOTAL_POINTS, size, HAlign::Left);
    addText(section, line, points(side.score), size, HAlign::Right);
}

// Resignations are checked before racks, because a side may resign with cards left. If nobody
// resigned and neither rack is empty, both sides have passed.
std::string EndOfGamePanel::reason() const {
    if (_player.hasResigned) {
        return _isPassAndPlay ? _player.name + Copy::PLAYER_RESIGNS_PASS_AND_PLAY : Copy::PLAYER_RESIGNS;
    }
    if (_opponent.hasResigned) {
        return _opponent.name + Copy::OPPONENT_RESIGNS;
    }
    if (_player.rack.empty()) {
        return _isPassAndPlay ? _player.name + Copy::PLAYER_FINISHES_PASS_AND_PLAY : Copy::PLAYER_FINISHES;
    }
    return _opponent.rack.empty() ? _opponent.name + Copy::OPPONENT_FINISHES : Copy::BOTH_PLAYERS_PASSED;
}

std::string EndOfGamePanel::result() const {
    if (playerHasWon()) {
        return std::string(Copy::PLAYER_WINS_WITH) + ' ' + points(_player.score);
    }
    // A win for the player has been ruled out above, so what falls through this test is a draw,
    // and one score stands for both.
    if (_player.hasResigned || _opponent.score > _player.score) {
        return _opponent.name + ' ' + Copy::OPPONENT_WINS_WITH + ' ' + points(_opponent.score);
    }
    return Copy::GAME_OVER_BOTH_PLAYERS_SCORE + points(_player.score) + '\n' + Copy::GAME_OVER_DRAW_RESULT;
}

}  // namespace tessaro
