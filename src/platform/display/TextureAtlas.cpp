/*
 * Keeps named regions of sheets in a sorted map, from which getTexture hands out copies that share
 * the sheet's pixels.
 */
#include "platform/display/TextureAtlas.h"

#include <utility>

namespace platform {

void TextureAtlas::addRegion(std::string name, const Texture& sheet, const Rectangle& region) {
    _textures.insert_or_assign(std::move(name), sheet.subTexture(region));
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    // The map's transparent comparison finds a string_view without building a string first.
    const auto found = _textures.find(name);
    return found == _textures.end() ? Texture{} : found->second;
}

std::vector<std::string> TextureAtlas::names() const {
    std::vector<std::string> names;
    names.reserve(_textures.size());
    for (const auto& [name, texture] : _textures) {
        names.push_back(name);
    }
    return names;
}

}  // namespace platform
