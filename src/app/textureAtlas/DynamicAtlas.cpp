/*
 * Draws the children of a vector symbol into bitmaps and packs these into as many sheets as they
 * need. `drawItem` puts the bitmap into `_items` and its size into `_unplaced`, and the packer
 * takes from the latter what it can place. On each completion `drawSheet` composes one sheet, and
 * what is still unplaced starts another round. The placements refer to `_items` by index, so that
 * list keeps its order until the last sheet is drawn.
 */
#include "app/textureAtlas/DynamicAtlas.h"

#include "platform/display/Compositing.h"
#include "platform/runtime/Trace.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

using platform::Rectangle;

namespace {

/// Keeps the rounding error in a figure that was meant to be whole from costing a further pixel.
constexpr double TOLERANCE = 1e-3;

/// The whole pixels that a child and its filters cover, in its container's coordinates.
Rectangle getRealBounds(const platform::VectorShape& child) {
    const Rectangle bounds = child.bounds();
    // An x of 2.9995 becomes 3 and a width of 10.0004 becomes 10; without the tolerance they would
    // be 2 and 11.
    Rectangle area{std::floor(bounds.x + TOLERANCE), std::floor(bounds.y + TOLERANCE),
                   std::ceil(bounds.width - TOLERANCE), std::ceil(bounds.height - TOLERANCE)};
    for (const auto& filter : child.filters()) {
        area = filter.reach(area);
    }
    area.width = std::max(area.width, 1.0);
    area.height = std::max(area.height, 1.0);
    return area;
}

void scaleWithFilters(platform::VectorShape& child, double scale) {
    child.setScale(child.scaleX() * scale, child.scaleY() * scale);
    for (auto& filter : child.filters()) {
        // Blur and distance are lengths, so they grow with the shape: at scale 2 a blur of 4
        // becomes 8.
        filter.blurX *= scale;
        filter.blurY *= scale;
        filter.distance *= scale;
    }
}

}  // namespace

DynamicAtlas::DynamicAtlas(platform::Scheduler& scheduler)
    : _packer(scheduler, DEFAULT_CANVAS_WIDTH, DEFAULT_CANVAS_WIDTH) {
    _packer.addEventListener(MaxRectsBinPack::PACKAGING_COMPLETE, this, &DynamicAtlas::onPackagingComplete);
}

void DynamicAtlas::fromSymbolContainer(platform::VectorSymbol container, double scale) {
    _atlas = {};
    _description.clear();
    for (auto& child : container.children()) {
        scaleWithFilters(child, scale);
        drawItem(child);
    }
    packNextSheet();
}

void DynamicAtlas::drawItem(const platform::VectorShape& child) {
    const Rectangle area = getRealBounds(child);
    // A side of 2047 just fits with its padding. A larger child would stay in `_unplaced` for
    // good, and `onPackagingComplete` would start new rounds without end.
    if (std::max(area.width, area.height) + PADDING > DEFAULT_CANVAS_WIDTH) {
        platform::traceError("The texture " + child.name() + " is too big for an atlas sheet.");
        return;
    }
    const Rectangle size{0, 0, area.width, area.height};
    // The index is that of the item pushed next, so this line must come before the push into
    // `_items`.
    _unplaced.push_back({size, _items.size()});
    _items.push_back({child.draw(area),
                      {child.name(), child.frameLabel(), -static_cast<int>(area.x), -static_cast<int>(area.y), size}});
}

void DynamicAtlas::packNextSheet() {
    _packer.init(DEFAULT_CANVAS_WIDTH, DEFAULT_CANVAS_WIDTH);
    _packer.insertBulk(_unplaced, MaxRectsBinPack::METHOD_RECT_BEST_AREA_FIT, PADDING);
}

void DynamicAtlas::onPackagingComplete() {
    drawSheet();
    if (!_unplaced.empty()) {
        packNextSheet();
        return;
    }
    // Emptied before the event, so that a listener can call `fromSymbolContainer` at once and its
    // indices start from 0 again.
    _items.clear();
    dispatchEvent(platform::Event(COMPLETE));
}

void DynamicAtlas::drawSheet() {
    Rectangle extent;
    for (const auto& [place, index] : _packer.usedRectangles()) {
        Rectangle& region = _items[index].description.region;
        // The region keeps the size without padding: a 10 by 20 item placed at x 11 ends at 21,
        // and so may the sheet.
        region = region.translated(place.topLeft());
        extent = extent.united(region);
    }
    platform::Bitmap pixels(static_cast<int>(extent.right()), static_cast<int>(extent.bottom()));
    for (const auto& [place, index] : _packer.usedRectangles()) {
        // The exchange gives up each bitmap once it is copied, while the item itself stays so that
        // the indices hold.
        platform::copyPixels(pixels, std::exchange(_items[index].graphic, {}), place.topLeft());
    }
    const platform::Texture sheet(pixels);
    for (const auto& [place, index] : _packer.usedRectangles()) {
        const SubTexture& texture = _description.emplace_back(std::move(_items[index].description));
        _atlas.addRegion(texture.name, sheet, texture.region);
    }
}

}  // namespace tessaro
