/*
 * Cuts a texture into a three by three grid and lays it over an area of another size. Each axis is
 * cut on its own, once in texture and once in target coordinates, and matching cells of the two
 * grids become patches. Cells that are empty on either side are left out.
 */
#include "platform/display/NineSliceImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace platform {

namespace {

/// Where the three slices of one axis begin and end, on whole pixels so that they meet without a seam.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

// The centre is kept at least one pixel wide where the texture has any. A texture of 30 with its
// centre from 10 to 20 gives targets 0, 10, 90, 100 at length 100. At length 12 the edges, 20
// together, shrink by 0.6 and the targets are 0, 6, 6, 12, which leaves no centre.
Cuts cut(double textureLength, double centreStart, double centreEnd, double length) {
    const double start = std::clamp(std::round(centreStart), 0.0, std::max(textureLength - 1, 0.0));
    const double end = std::min(std::max(std::round(centreEnd), start + 1), textureLength);
    const double whole = std::max(std::round(length), 0.0);
    const double edges = start + textureLength - end;
    const double shrinkage = edges > whole ? whole / edges : 1;
    const double first = std::round(start * shrinkage);
    return {{0, start, end, textureLength}, {0, first, edges > whole ? first : whole - (textureLength - end), whole}};
}

Rectangle cell(const std::array<double, 4>& columns, std::size_t column, const std::array<double, 4>& rows,
               std::size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

}  // namespace

// The area reads the member, not the parameter, which has been moved from by then.
NineSliceImage::NineSliceImage(NineSliceTextures textures)
    : _textures(std::move(textures)), _area{0, 0, _textures.texture.width(), _textures.texture.height()} {}

std::vector<Patch> NineSliceImage::patches() const {
    const auto& [texture, centre] = _textures;
    const Cuts columns = cut(texture.width(), centre.x, centre.right(), _area.width);
    const Cuts rows = cut(texture.height(), centre.y, centre.bottom(), _area.height);

    std::vector<Patch> slices;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rectangle source = cell(columns.source, column, rows.source, row);
            const Rectangle target = cell(columns.target, column, rows.target, row);
            if (!source.isEmpty() && !target.isEmpty()) {
                slices.push_back({.area = target, .texture = texture.subTexture(source)});
            }
        }
    }
    return slices;
}

}  // namespace platform
