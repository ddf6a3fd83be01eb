#pragma once

#include "platform/controls/ScrollContainer.h"
#include "platform/controls/Theme.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A scrolling list of rows under group headers, one of which can be selected by a tap. Only the rows in view exist as
/// display objects, so its length costs nothing.
class GroupedList final : public ScrollContainer {
public:
    /// The selection has changed, by a tap or from code. Tapping the selected row changes nothing.
    static constexpr EventType<Event> CHANGE{"change"};

    struct Item {
        /// What follows its last line break is shown as a second, smaller label. A line too long for the row is cut.
        std::string text;

        /// Shown left of the text, if there is one.
        Texture icon;
    };

    /// A group without items shows its header alone.
    struct Group {
        std::string header;
        std::vector<Item> items;
    };

    struct Location {
        std::size_t group = 0;
        std::size_t item = 0;

        friend bool operator==(const Location&, const Location&) = default;
    };

    /// As wide as the theme says, and without height until it is given one.
    GroupedList();

    [[nodiscard]] const std::vector<Group>& groups() const { return _groups; }

    /// Also clears the selection and goes back to the top.
    void setGroups(std::vector<Group> groups);

    [[nodiscard]] const std::optional<Location>& selectedLocation() const { return _selection; }
    void clearSelection() { select(std::nullopt); }

private:
    /// A header or an item, and its place in the content.
    struct Row {
        double top = 0;
        double bottom = 0;
        std::size_t group = 0;
        std::optional<std::size_t> item;
    };

    using ScrollContainer::content;

    [[nodiscard]] Point contentExtent() const override;
    void viewChanged() override;
    void dropShownRows();
    [[nodiscard]] std::shared_ptr<Sprite> makeRow(const Row& row);
    void select(std::optional<Location> location);

    Theme _theme;
    std::vector<Group> _groups;
    std::vector<Row> _rows;
    std::optional<Location> _selection;

    /// By index into `_rows`.
    std::map<std::size_t, std::shared_ptr<Sprite>> _shownRows;
    double _shownWidth = 0;
};

}  // namespace platform
