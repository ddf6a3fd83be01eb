#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Textures by name, cut from one or more sheets.
class TextureAtlas {
public:
    /// Names the part `region` of `sheet`. A name that is taken gets the new meaning.
    void addRegion(std::string name, const Texture& sheet, const Rectangle& region);

    /// An empty texture for an unknown name.
    [[nodiscard]] Texture getTexture(std::string_view name) const;

    /// In alphabetical order.
    [[nodiscard]] std::vector<std::string> names() const;

private:
    std::map<std::string, Texture, std::less<>> _textures;
};

}  // namespace platform
