#pragma once

#include "platform/display/Sprite.h"
#include "tessaro/vo/gamevo/CardVO.h"

#include <span>

namespace tessaro {

class ICardTextureFactory;

/// Small cards side by side, to be looked at only. The origin is the first card's top left corner.
class CardRow final : public platform::Sprite {
public:
    /// `gap` is in screen pixels. Cards beyond a rack's worth are left out.
    CardRow(const ICardTextureFactory& factory, std::span<const CardVO> cards, double gap);
};

}  // namespace tessaro
