/*
 * Keeps the list of children and each child's parent pointer in step, and announces arrivals and
 * departures down the tree. Both are changed before anything is announced, so listeners find the
 * tree in its new state. Listeners may change the tree themselves, which is why loops that
 * announce, remove or dispose run over a copy of the list. Drawing order is list order, so hit
 * tests walk it backwards.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <cassert>

namespace platform {

namespace {

auto placeOf(Sprite::Children& children, const DisplayObject& child) {
    return std::ranges::find(children, &child, &std::shared_ptr<DisplayObject>::get);
}

void insertAt(Sprite::Children& children, std::shared_ptr<DisplayObject> child, std::size_t index) {
    // `SIZE_MAX` in a list of three is cut down to 3, which is the end.
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), std::move(child));
}

}  // namespace

Sprite::~Sprite() {
    // Children that are held elsewhere outlive the sprite and must not keep a pointer to it.
    releaseChildren();
}

void Sprite::dispose() {
    const auto alive = keepAlive();
    removeFromParent();
    disposeChildren();
    DisplayObject::dispose();
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), SIZE_MAX);
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // A sprite inside its own child, or inside itself, would make the tree a ring.
    assert(child != nullptr && !isWithin(*child));
    // A listener may let go of the last other reference to this sprite while the child leaves or
    // arrives.
    const auto alive = keepAlive();
    child->removeFromParent();
    if (child->_parent != nullptr) {
        // A listener to its departure has given it a home, and that is the later wish.
        return;
    }
    // The index counts after the child has left its old place: putting A of A, B, C at 2 finds B,
    // C and gives B, C, A.
    insertAt(_children, child, index);
    child->_parent = this;
    if (stage() != nullptr) {
        requestFrame();
        child->announceArrival();
    }
}

void Sprite::removeChild(const std::shared_ptr<DisplayObject>& child) {
    // `remove` relies on this test, since it uses the place that it finds without checking it.
    if (child != nullptr && child->_parent == this) {
        remove(*child);
    }
}

void Sprite::removeChildren() {
    const auto alive = keepAlive();
    for (const auto& child : Children(_children)) {
        removeChild(child);
    }
}

void Sprite::disposeChildren() {
    const auto alive = keepAlive();
    for (const auto& child : Children(_children)) {
        // A listener to an earlier disposal may have moved this child elsewhere, and then it is no
        // longer this sprite's to dispose.
        if (child->_parent == this) {
            child->dispose();
        }
    }
}

void Sprite::setChildIndex(const DisplayObject& child, std::size_t index) {
    if (const auto place = placeOf(_children, child); place != _children.end()) {
        auto moved = std::move(*place);
        _children.erase(place);
        // Here too the index counts without the moved child: A of A, B, C moved to 1 gives B, A,
        // C.
        insertAt(_children, std::move(moved), index);
        requestFrame();
    }
}

std::shared_ptr<DisplayObject> Sprite::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found == _children.end() ? nullptr : *found;
}

bool Sprite::contains(const std::shared_ptr<const DisplayObject>& object) const {
    return object != nullptr && object->isWithin(*this);
}

Rectangle Sprite::localBounds() const {
    Rectangle area;
    for (const auto& child : _children) {
        area = area.united(child->bounds());
    }
    return _clipRect ? area.intersected(*_clipRect) : area;
}

// `point` is in the sprite's own coordinates, and each child is asked in its own. The answer is
// the topmost child's hit and never the sprite itself, so a touch between the children falls
// through.
DisplayObject* Sprite::hitTest(Point point) {
    if (!visible() || !touchable() || (_clipRect && !_clipRect->contains(point))) {
        return nullptr;
    }
    for (auto place = _children.rbegin(); place != _children.rend(); ++place) {
        DisplayObject& child = **place;
        // A child scaled to nothing has a matrix without an inverse.
        if (child.scaleX() == 0 || child.scaleY() == 0) {
            continue;
        }
        if (DisplayObject* hit = child.hitTest(child.transform().inverted().map(point))) {
            return hit;
        }
    }
    return nullptr;
}

void Sprite::remove(const DisplayObject& child) {
    const auto place = placeOf(_children, child);
    // Keeps the child alive through its announcement, as the list may have held the last
    // reference.
    const auto removed = std::move(*place);
    _children.erase(place);
    removed->_parent = nullptr;
    requestFrame();
    removed->announceDeparture();
}

void Sprite::releaseChildren() {
    // The list is emptied first, so a child that is destroyed at the end of this method no longer
    // appears in it. Nothing is announced.
    const Children released = std::exchange(_children, {});
    for (const auto& child : released) {
        child->_parent = nullptr;
    }
}

void Sprite::announceArrival() {
    DisplayObject::announceArrival();
    // The sprite's own listeners have run by now, so the copy includes the children that they
    // added.
    for (const auto& child : Children(_children)) {
        child->announceArrival();
    }
}

void Sprite::announceDeparture() {
    DisplayObject::announceDeparture();
    for (const auto& child : Children(_children)) {
        child->announceDeparture();
    }
}

}  // namespace platform
