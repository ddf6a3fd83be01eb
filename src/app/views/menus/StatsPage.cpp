/*
 * Shows the player's statistics or one of two leaderboards in the same stacked pairs of text
 * columns, under the player's card. At most one button stands above the text, and it leads round
 * in a circle: statistics, today's scores, all-time scores, statistics. Tapping for a board
 * empties the text, shows the wheel and sends a request; the answer comes in through a display
 * callback, or through loadingFailed, which brings the statistics back. Pairs are emptied before
 * they are filled, and the background is sized last, from where the text ends.
 */
#include "app/views/menus/StatsPage.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/UserStatsDataEvent.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/LoadingIcon.h"
#include "app/views/menus/HeaderPlayerInfoView.h"
#include "app/views/textfields/GameText.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>

namespace tessaro {
namespace {

using Copy = TessaroCopyConstants;

// This and the sizes down to the tab stop are design pixels, and are multiplied by the scale
// factor where used.
constexpr double CARD_TOP = 20;
/// The panel's top lies this far below the card's height.
constexpr double PANEL_TOP = 50;
constexpr double FONT_SIZE = 24;
constexpr double PAIR_PADDING = 30;
/// Where a row's name begins, after its place.
constexpr double TAB_STOP = 80;

/// In screen pixels, whatever the scale.
constexpr double TITLE_INSET = 12.5;
constexpr double COLUMN_INSET = 25;

/// Taller texts are split, since a texture that large is more than some devices can hold.
constexpr double MAXIMUM_TEXT_HEIGHT = 2048;
/// The statistics' first column ends with this line when split.
constexpr std::size_t FIRST_HALF_LINES = 25;

constexpr auto UNNAMED_PLAYER = "Tessaro";
constexpr int UNNAMED_NUMBERS = 10000;
constexpr auto OWN_LINE_SEPARATOR = "--------------";
constexpr auto OWN_SCORE_SEPARATOR = "------";
constexpr auto ELLIPSIS = "\u2026";

/// Wider than any score.
constexpr double RULER_WIDTH = 100000;

// An empty field counts as 0, so a pair without text takes no room when the pairs are stacked.
double heightOfText(const platform::TextField& field) {
    return field.text().empty() ? 0 : field.textBounds().height;
}

}  // namespace

StatsPage::StatsPage(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                     UserStatsVO stats)
    : MenuPage(scaleFactor, stageWidth, stageHeight, uiFactory),
      _stats(std::move(stats)),
      _userDetailsPanel(std::make_shared<HeaderPlayerInfoView>(stageWidth, scaleFactor, uiFactory)),
      _todaysScoresButton(std::make_shared<Button>(uiFactory, scaleFactor, Copy::STATS_PAGE_GLOBAL)),
      _allTimeScoresButton(std::make_shared<Button>(uiFactory, scaleFactor, Copy::STATS_PAGE_ALL_TIME)),
      _statsButton(std::make_shared<Button>(uiFactory, scaleFactor, Copy::STATS_PAGE_STATS)),
      _loadingWheel(std::make_shared<LoadingIcon>(uiFactory)) {
    // The buttons are made and wired here but not added; showSwitchButton puts the right one on
    // the page later.
    _todaysScoresButton->onClick(this, [this] { requestBoard(UserStatsDataEvent::REQUEST_TODAYS_SCORES); });
    _allTimeScoresButton->onClick(this, [this] { requestBoard(UserStatsDataEvent::REQUEST_ALL_TIME_SCORES); });
    _statsButton->onClick(this, &StatsPage::showStatistics);
}

void StatsPage::addedToStage() {
    const auto header = addHeader();
    _scroller = addScrollerUnder(*header);
    auto& content = _scroller->content();
    const double scale = scaleFactor();

    _userDetailsPanel->setPosition((stageWidth() - _userDetailsPanel->width()) / 2, CARD_TOP * scale);
    content.addChild(_userDetailsPanel);

    _panelBackground = uiFactory().getGenericPanelBackground();
    _panelBackground->setPosition(X_BOARDER / 2 * scale, _userDetailsPanel->height() + PANEL_TOP * scale);
    _panelBackground->setWidth(stageWidth() - X_BOARDER * scale);
    _panelBackground->setTouchable(false);
    content.addChild(_panelBackground);

    const double buttonTop = _panelBackground->y() + Y_BOARDER * scale;
    // All three get the same place, since only one is shown at a time. They are placed by their
    // centre, hence the half height.
    for (const auto& button : {_todaysScoresButton, _allTimeScoresButton, _statsButton}) {
        button->setPosition(stageWidth() / 2.0, buttonTop + button->height() / 2);
    }

    // Cut to a whole number: 24 at scale 1.3 is 31.2 and becomes 31.
    const double fontSize = std::trunc(FONT_SIZE * scale);
    _title = makeGameText(stageWidth() - 2 * TITLE_INSET, 3 * fontSize, {}, 2 * fontSize);
    _title->setVAlign(platform::VAlign::Top);
    _title->setPosition(TITLE_INSET, buttonTop + _todaysScoresButton->height() + Y_BOARDER * scale);
    _title->setTouchable(false);
    content.addChild(_title);
    // Only placed here. requestBoard adds the wheel when there is something to wait for.
    _loadingWheel->setPosition(_panelBackground->x() + _panelBackground->width() / 2, _title->y());

    // Needs the title and the background in place, as the columns are laid out from both.
    buildPairs();
    showStatistics();
}

void StatsPage::buildPairs() {
    const double scale = scaleFactor();
    const double fontSize = std::trunc(FONT_SIZE * scale);
    const double columnWidth = std::trunc((stageWidth() - X_BOARDER * scale) / 2);
    const double left = _panelBackground->x() + COLUMN_INSET;
    const double right = _panelBackground->x() + _panelBackground->width() - COLUMN_INSET;
    const auto makeColumn = [&](double width, platform::HAlign align) {
        // The height of 1 is a placeholder, and setPairText replaces it once there is text to
        // measure.
        auto field = makeGameText(width, 1, {}, fontSize);
        field->setHAlign(align);
        field->setVAlign(platform::VAlign::Top);
        field->setTouchable(false);
        _scroller->content().addChild(field);
        return field;
    };
    for (Pair& pair : _pairs) {
        // Half as wide again as a plain column, so it reaches under the values on the right. Board
        // names are shortened by fittedName to keep clear of the score.
        pair.left = makeColumn(1.5 * columnWidth, platform::HAlign::Left);
        pair.left->setX(left);
        pair.left->setTabStopDistance(TAB_STOP * scale);
        // Twice the width that its values need at most, so that a long rank or a large figure does not wrap onto the
        // next line and put every value below it out of step with its label. The values keep to the right.
        pair.right = makeColumn(columnWidth, platform::HAlign::Right);
        pair.right->setX(right - pair.right->width());
    }
    // Only the first pair gets its place here. It is the fixed point from which the others are
    // stacked when they are filled.
    _pairs[0].left->setY(_title->bounds().bottom() + Y_BOARDER * scale);
    _pairs[0].right->setY(_pairs[0].left->y());

    // A text field for measuring only, never added to the page. It has the font size and tab stops
    // of the left column, so a line wraps in it as it would there.
    _ruler = makeGameText(RULER_WIDTH, 1, "0", fontSize);
    _ruler->setHAlign(platform::HAlign::Left);
    _ruler->setTabStopDistance(TAB_STOP * scale);
    // The height of a single line, against which fitsOneLine compares.
    _ruler->setHeight(_ruler->textBounds().height);
}

// Serves as the first view, as the target of the last button in the circle, and as the way back
// when a board fails to load.
void StatsPage::showStatistics() {
    _isLoading = false;
    removeSwitchButtonAndWheel();
    showSwitchButton(_todaysScoresButton);
    emptyPairs();
    collapsePairsAfterFirst();
    _title->setText(Copy::STATS_PAGE_STATS_TITLES);

    const StatsColumns columns = StatsColumns::ofStatistics(_stats);
    // The whole text goes into the first pair to be measured, and is split only if it proves too
    // tall.
    setPairText(_pairs[0], columns);
    if (heightOfText(*_pairs[0].left) > MAXIMUM_TEXT_HEIGHT) {
        StatsColumns first;
        // The second half opens with an empty line on both sides, which keeps its columns level
        // with each other.
        StatsColumns second{.left = {""}, .right = {""}};
        first.left.assign(columns.left.begin(), columns.left.begin() + FIRST_HALF_LINES);
        first.right.assign(columns.right.begin(), columns.right.begin() + FIRST_HALF_LINES - 1);
        second.left.insert(second.left.end(), columns.left.begin() + FIRST_HALF_LINES, columns.left.end());
        second.right.insert(second.right.end(), columns.right.begin() + FIRST_HALF_LINES, columns.right.end());
        setPairText(_pairs[0], first);
        setPairText(_pairs[1], second);
        // The second pair starts where the first one's text ends. This must follow setPairText, as
        // the height is that of the shortened text.
        const double top = _pairs[0].left->y() + heightOfText(*_pairs[0].left);
        _pairs[1].left->setY(top);
        _pairs[1].right->setY(top);
    }
    resizeBackground();
}

void StatsPage::requestBoard(platform::EventType<UserStatsDataEvent> request) {
    removeSwitchButtonAndWheel();
    _title->setText("");
    emptyPairs();
    collapsePairsAfterFirst();
    resizeBackground();
    // The flag and the wheel are set before the event goes out. If the answer came during the
    // dispatch, setting them afterwards would leave the page waiting for a board it already shows.
    _isLoading = true;
    _scroller->content().addChild(_loadingWheel);
    dispatchEvent(UserStatsDataEvent(request));
}

void StatsPage::loadingFailed() {
    // Without a request under way the call does nothing, and a board already shown stays.
    if (_isLoading) {
        showStatistics();
    }
}

void StatsPage::displayTodaysLeaderboardsCallback(const std::vector<ScoreVO>& list, const std::optional<ScoreVO>& own) {
    // The button passed is the next in the circle, not the one for the board being shown.
    showBoard(list, own, _allTimeScoresButton);
}

void StatsPage::displayAllTimeLeaderboardsCallback(const std::vector<ScoreVO>& list,
                                                   const std::optional<ScoreVO>& own) {
    showBoard(list, own, _statsButton);
}

void StatsPage::showBoard(const std::vector<ScoreVO>& list, const std::optional<ScoreVO>& own,
                          const std::shared_ptr<Button>& nextButton) {
    // Before the page has been on the stage there are no fields to write to, and the board is
    // dropped.
    if (!_scroller) {
        return;
    }
    _isLoading = false;
    removeSwitchButtonAndWheel();
    dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::COMPLETE));
    showSwitchButton(nextButton);
    writeLeaderBoards(list, own);
}

void StatsPage::writeLeaderBoards(const std::vector<ScoreVO>& list, const std::optional<ScoreVO>& own) {
    collapsePairsAfterFirst();
    emptyPairs();

    std::array<StatsColumns, PAIRS> blocks;
    const std::size_t shown = std::min(list.size(), StatsColumns::MAX_SCORE_CAP);
    // Places count from 1 and the list from 0. Entries beyond the cap are left out.
    for (std::size_t place = 1; place <= shown; ++place) {
        const ScoreVO& entry = list[place - 1];
        std::string name = entry.username;
        if (name.empty()) {
            // An entry without a name gets a made-up one with a random number, drawn anew each
            // time the board is written.
            name = UNNAMED_PLAYER +
                   std::to_string(static_cast<int>(platform::Stage::current().random().real() * UNNAMED_NUMBERS));
        }
        const std::string score = std::to_string(entry.score);
        // Places 1 to 20 go into block 0, place 21 into block 1, and place 100 into block 4.
        StatsColumns& block = blocks.at((place - 1) / StatsColumns::ROWS_PER_BLOCK);
        const auto row = static_cast<std::int64_t>(place);
        block.left.push_back(StatsColumns::boardLine(row, fittedName(row, name, score)));
        block.right.push_back(score);
    }
    // Without the player's own entry there is nothing to put under the separator.
    if (own) {
        // The player's own lines follow the last row. After 45 rows they go into block 2; after
        // exactly 20 they open block 1. The upper limit keeps a full board's own lines in the last
        // block.
        StatsColumns& block = blocks.at(std::min(shown / StatsColumns::ROWS_PER_BLOCK, PAIRS - 1));
        const std::string score = std::to_string(own->score);
        // The separator and the own row add two lines to each side, so the columns stay in step.
        block.left.insert(block.left.end(),
                          {OWN_LINE_SEPARATOR,
                           StatsColumns::boardLine(own->position, fittedName(own->position, own->username, score))});
        block.right.insert(block.right.end(), {OWN_SCORE_SEPARATOR, score});
    }

    double top = _pairs[0].left->y();
    for (std::size_t index = 0; index < PAIRS; ++index) {
        Pair& pair = _pairs[index];
        setPairText(pair, blocks[index]);
        if (!pair.left->text().empty()) {
            // The padding makes the field taller than its text. It does not move the next pair,
            // which is placed by the text's height alone.
            pair.left->setHeight(heightOfText(*pair.left) + PAIR_PADDING * scaleFactor());
            pair.left->setY(top);
            pair.right->setY(top);
        }
        // An empty pair adds 0, so it leaves no gap.
        top += heightOfText(*pair.left);
    }
    _title->setText(Copy::STATS_PAGE_ALL_TIME_LEADERBOARD_TITLES);
    resizeBackground();
}

// Returns the name whole if its row fits on one line beside the score, else its longest fitting
// start with an ellipsis. The full row is measured, so a long place number or score leaves less
// room for the name.
std::string StatsPage::fittedName(std::int64_t place, const std::string& name, const std::string& score) const {
    const Pair& pair = _pairs[0];
    // The ruler may still be narrow from the row before, and the score must be measured without
    // wrapping.
    _ruler->setWidth(RULER_WIDTH);
    _ruler->setText(score);
    const double scoreWidth = _ruler->textBounds().width;
    // The room from the left column's start to the score, less one font size as a gap. With the
    // left at 35, the right edge at 605, a score 60 wide and font size 24 that is 486, unless the
    // left field itself is narrower.
    _ruler->setWidth(std::min(pair.left->width(), pair.right->x() + pair.right->width() - pair.left->x() - scoreWidth -
                                                      _ruler->fontSize()));
    if (fitsOneLine(StatsColumns::boardLine(place, name))) {
        return name;
    }
    // The longest start of the name that fits with an ellipsis.
    std::size_t fits = 0;
    std::size_t tooMany = platform::characterCount(name);
    // Halves the range between a length taken to fit and one that does not. For 10 characters of
    // which 6 fit it tries 5, 7 and 6, and ends with 6. If not even one fits, only the ellipsis is
    // left.
    while (tooMany - fits > 1) {
        const std::size_t middle = (fits + tooMany) / 2;
        if (fitsOneLine(StatsColumns::boardLine(place, platform::firstCharacters(name, middle) + ELLIPSIS))) {
            fits = middle;
        } else {
            tooMany = middle;
        }
    }
    return platform::firstCharacters(name, fits) + ELLIPSIS;
}

bool StatsPage::fitsOneLine(const std::string& line) const {
    // The ruler wraps at the width set by fittedName, so a line that is too long shows up as a
    // greater text height.
    _ruler->setText(line);
    return _ruler->textBounds().height <= _ruler->height();
}

void StatsPage::showSwitchButton(const std::shared_ptr<Button>& button) {
    _scroller->content().addChild(button);
}

void StatsPage::removeSwitchButtonAndWheel() {
    // Takes off all four without asking which is shown, so callers need not know the present view.
    for (const auto& object : {std::static_pointer_cast<platform::DisplayObject>(_loadingWheel),
                               std::static_pointer_cast<platform::DisplayObject>(_todaysScoresButton),
                               std::static_pointer_cast<platform::DisplayObject>(_allTimeScoresButton),
                               std::static_pointer_cast<platform::DisplayObject>(_statsButton)}) {
        object->removeFromParent();
    }
}

void StatsPage::emptyPairs() {
    for (Pair& pair : _pairs) {
        pair.left->setText("");
        pair.right->setText("");
    }
}

// Puts the later pairs back to the top at height 1, so that none keeps its place from a longer
// text. The first pair is left where it is, as the stacking starts from it.
void StatsPage::collapsePairsAfterFirst() {
    for (std::size_t index = 1; index < PAIRS; ++index) {
        for (const auto& field : {_pairs[index].left, _pairs[index].right}) {
            field->setY(0);
            field->setHeight(1);
        }
    }
}

void StatsPage::setPairText(Pair& pair, const StatsColumns& columns) {
    pair.left->setText(platform::join(columns.left, "\n"));
    pair.right->setText(platform::join(columns.right, "\n"));
    // Each field is made as tall as its own text, but at least 1 even when empty.
    pair.left->setHeight(std::max(1.0, heightOfText(*pair.left)));
    pair.right->setHeight(std::max(1.0, heightOfText(*pair.right)));
}

void StatsPage::resizeBackground() {
    // The pairs stand on one another by their texts alone, so only the last one's room below its text is kept.
    double bottom = _pairs[0].left->y();
    for (const Pair& pair : _pairs) {
        if (!pair.left->text().empty()) {
            bottom = pair.left->y() + pair.left->height();
        }
    }
    // The bottom is a position in the scroller, so the panel's own top is taken off to get a
    // height. The scroller is told afterwards, when the new size is known.
    _panelBackground->setHeight(bottom + 2 * Y_BOARDER * scaleFactor() - _panelBackground->y());
    _scroller->readjustLayout();
}

void StatsPage::destroy() {
    // The wheel and most of the buttons are usually off the page, and the ruler is never on it, so
    // they are disposed by hand. The ruler is null if the page never reached the stage.
    for (const auto& object : {std::static_pointer_cast<platform::DisplayObject>(_loadingWheel),
                               std::static_pointer_cast<platform::DisplayObject>(_todaysScoresButton),
                               std::static_pointer_cast<platform::DisplayObject>(_allTimeScoresButton),
                               std::static_pointer_cast<platform::DisplayObject>(_statsButton),
                               std::static_pointer_cast<platform::DisplayObject>(_userDetailsPanel),
                               std::static_pointer_cast<platform::DisplayObject>(_ruler)}) {
        if (object) {
            object->dispose();
        }
    }
    MenuPage::destroy();
}

}  // namespace tessaro
