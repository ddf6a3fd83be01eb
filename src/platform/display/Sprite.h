#pragma once

#include "platform/display/DisplayObject.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// A container of display objects, drawn first to last, and the base of every view. It takes touches only where one
/// of its children does.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite() = default;
    ~Sprite() override;

    /// Also disposes every child. What is only borrowed must be removed first.
    void dispose() override;

    /// Puts `child` on top. It leaves its old parent first, and arrives anew even if that was this one.
    void addChild(std::shared_ptr<DisplayObject> child);

    /// An index beyond the last child means on top.
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);

    /// Makes a child and puts it on top.
    template <std::derived_from<DisplayObject> T, class... Arguments>
    std::shared_ptr<T> addNew(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Changes nothing for an object that is not a child, or for none. Removing never disposes.
    void removeChild(const std::shared_ptr<DisplayObject>& child);
    void removeChildren();

    /// Disposes every child, and so removes it.
    void disposeChildren();

    /// Moves a child within the stack, without a departure or an arrival.
    void setChildIndex(const DisplayObject& child, std::size_t index);

    /// Copy the list before adding or removing in a loop over it.
    [[nodiscard]] const Children& children() const { return _children; }
    [[nodiscard]] std::size_t numChildren() const { return _children.size(); }

    /// The lowest child of that name, or none.
    [[nodiscard]] std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;

    /// Whether `object` is this sprite or lies anywhere inside it.
    [[nodiscard]] bool contains(const std::shared_ptr<const DisplayObject>& object) const;

    /// Nothing is drawn or touched outside this rectangle of the sprite's own coordinates.
    [[nodiscard]] const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(const std::optional<Rectangle>& clipRect) { change(_clipRect, clipRect); }

    /// Around all children, hidden ones too, as far as they are not clipped.
    [[nodiscard]] Rectangle localBounds() const override;
    [[nodiscard]] DisplayObject* hitTest(Point point) override;
    [[nodiscard]] const Sprite* asSprite() const final { return this; }

    /// A container draws only its children.
    [[nodiscard]] std::vector<Patch> patches() const final { return {}; }

private:
    friend class DisplayObject;
    friend class Stage;

    void remove(const DisplayObject& child);
    void releaseChildren();
    void announceArrival() override;
    void announceDeparture() override;

    Children _children;
    std::optional<Rectangle> _clipRect;
};

}  // namespace platform
