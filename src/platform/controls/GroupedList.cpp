/*
 * Shows grouped items as a scrolling list, with sprites only for the rows that the window touches.
 * `setGroups` works out the top and bottom of each row once. After that, scrolling and resizing
 * lead to `viewChanged`, which finds the visible range by binary search, disposes of the rows
 * outside it and makes the missing ones. `_shownRows` caches sprites by row index, so new groups,
 * a new width or a new selection must empty it before the rows are made again.
 */
#include "platform/controls/GroupedList.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// In design pixels.
constexpr double HEADER_HEIGHT = 40;
constexpr double ITEM_HEIGHT = 88;
constexpr double SIDE_MARGIN = 24;
constexpr double ICON_GAP = 16;
constexpr double HEADER_FONT_SIZE = 23;
constexpr double LABEL_FONT_SIZE = 30;
constexpr double DETAIL_FONT_SIZE = 22;
// In design pixels a label's box is 1.4 * 30 = 42 high and reaches from 7 to 49. The detail's box
// of 30.8 reaches from 46 to 76.8, within the item's 88.
constexpr double LABEL_TOP = 7;
constexpr double DETAIL_TOP = 46;

/// Room for one line of text but not for two, in font sizes.
constexpr double LINE_HEIGHT = 1.4;

/// Lays the parts of one row out from left to right.
class RowBuilder {
public:
    RowBuilder(const Theme& theme, const Texture& skin, Point size)
        : _theme(theme), _size(size), _left(SIDE_MARGIN * theme.scale) {
        // Added first, so that the skin lies behind the icon and the texts.
        const auto background = _row->addNew<Image>(skin);
        background->setWidth(size.x);
        background->setHeight(size.y);
    }

    void addHeader(const std::string& text) { addLine(text, HEADER_FONT_SIZE, _theme.headerColour); }

    void addItem(const GroupedList::Item& item) {
        if (item.icon) {
            _row->addNew<Image>(item.icon)->setPosition(_left, (_size.y - item.icon.height()) / 2);
            _left += item.icon.width() + ICON_GAP * _theme.scale;
        }
        // Splits at the last line break: "A\nB\nC" gives the label "A\nB" and the detail "C".
        // Without a break, `npos` serves as the length and `substr` returns the whole text.
        const auto lineBreak = item.text.rfind('\n');
        const auto label = addLine(item.text.substr(0, lineBreak), LABEL_FONT_SIZE, _theme.labelColour);
        if (lineBreak != std::string::npos) {
            label->setY(LABEL_TOP * _theme.scale);
            addLine(item.text.substr(lineBreak + 1), DETAIL_FONT_SIZE, _theme.detailColour)
                ->setY(DETAIL_TOP * _theme.scale);
        }
    }

    [[nodiscard]] const std::shared_ptr<Sprite>& row() const { return _row; }

private:
    std::shared_ptr<TextField> addLine(std::string text, double designFontSize, Colour colour) {
        const double fontSize = designFontSize * _theme.scale;
        // The line takes the width between `_left` and the right margin, so an icon has to be
        // added before the text.
        auto line = _row->addNew<TextField>(_size.x - _left - SIDE_MARGIN * _theme.scale, LINE_HEIGHT * fontSize,
                                            std::move(text), "", fontSize, colour, true);
        line->setHAlign(HAlign::Left);
        // Centred for a line that stands alone; `addItem` moves it when a detail follows.
        line->setPosition(_left, (_size.y - line->height()) / 2);
        return line;
    }

    const Theme& _theme;
    Point _size;
    double _left;
    std::shared_ptr<Sprite> _row = std::make_shared<Sprite>();
};

}  // namespace

GroupedList::GroupedList() : ScrollContainer(Stage::current().theme().listWidth), _theme(Stage::current().theme()) {}

void GroupedList::setGroups(std::vector<Group> groups) {
    _groups = std::move(groups);
    _rows.clear();
    const auto addRow = [this](double designHeight, std::size_t group, std::optional<std::size_t> item) {
        // `contentExtent` reports the bottom of the row added last, so each row starts where the
        // previous one ends. Heights are whole pixels: at a scale of 0.7 an item's 61.6 becomes
        // 62.
        const double top = contentExtent().y;
        _rows.push_back({top, top + std::round(designHeight * _theme.scale), group, item});
    };
    for (std::size_t group = 0; group < _groups.size(); ++group) {
        addRow(HEADER_HEIGHT, group, std::nullopt);
        for (std::size_t item = 0; item < _groups[group].items.size(); ++item) {
            addRow(ITEM_HEIGHT, group, item);
        }
    }
    // The old sprites must go first: setting the position calls `viewChanged`, which would keep
    // any whose index is still in view.
    dropShownRows();
    setVerticalScrollPosition(0);
    clearSelection();
}

// Rows are stored from top to bottom, so the last one gives the height. The width of 0 leaves
// nothing to scroll sideways.
Point GroupedList::contentExtent() const {
    return {0, _rows.empty() ? 0 : _rows.back().bottom};
}

void GroupedList::viewChanged() {
    const Rectangle window = localBounds();
    // A new width needs rows of another size, while a new height only changes which rows are in
    // view.
    if (std::exchange(_shownWidth, window.width) != window.width) {
        dropShownRows();
    }
    const double top = -content().y();
    const auto indexOf = [this](auto row) { return static_cast<std::size_t>(row - _rows.begin()); };
    // Rows that merely touch an edge are left out. With rows at 0-40, 40-128 and 128-216 and a
    // window of 100 scrolled to 40, `first` is 1 and `end` is 3.
    const auto first = indexOf(std::ranges::upper_bound(_rows, top, {}, &Row::bottom));
    const auto end = indexOf(std::ranges::lower_bound(_rows, top + window.height, {}, &Row::top));

    std::erase_if(_shownRows, [&](const auto& shown) {
        const bool isOutOfView = shown.first < first || shown.first >= end;
        if (isOutOfView) {
            shown.second->dispose();
        }
        return isOutOfView;
    });
    for (auto index = first; index < end; ++index) {
        if (!_shownRows.contains(index)) {
            content().addChild(_shownRows[index] = makeRow(_rows[index]));
        }
    }
}

void GroupedList::dropShownRows() {
    _shownRows.clear();
    content().disposeChildren();
}

std::shared_ptr<Sprite> GroupedList::makeRow(const Row& row) {
    // A header has no item and gets 0 here, which has no effect: it uses its own skin and returns
    // before the listener is added.
    const Location location{row.group, row.item.value_or(0)};
    const Texture& itemSkin = location == _selection ? _theme.listItemSelectedSkin : _theme.listItemUpSkin;
    RowBuilder builder(_theme, row.item ? itemSkin : _theme.listHeaderSkin, {_shownWidth, row.bottom - row.top});
    builder.row()->setY(row.top);
    if (!row.item) {
        builder.addHeader(_groups[row.group].header);
        return builder.row();
    }
    builder.addItem(_groups[row.group].items[*row.item]);
    // The touch must also end on the row to select it. The listener holds the sprite by plain
    // reference, as a shared pointer kept by the sprite's own listener would keep it alive.
    builder.row()->addEventListener(
        TouchEvent::TOUCH, this, [this, location, &view = *builder.row()](const TouchEvent& event) {
            if (event.touch.phase == TouchPhase::Ended && view.localBounds().contains(event.touch.locationIn(view))) {
                select(location);
            }
        });
    return builder.row();
}

void GroupedList::select(std::optional<Location> location) {
    // The new selection is stored before the rows are rebuilt, because `makeRow` reads it to
    // choose the skin. CHANGE goes out last, when the list already shows the new state.
    if (std::exchange(_selection, location) != location) {
        dropShownRows();
        viewChanged();
        dispatchEvent(Event(CHANGE));
    }
}

}  // namespace platform
