#pragma once

#include "platform/display/Sprite.h"

/// What the game page's header and footer and the chat's header have in common.
namespace tessaro {

class AnimatingTwoStateButton;
class IUITextureFactory;

/// The plain bar, wider than the stage so that its ends never show. It takes no touches.
[[nodiscard]] std::shared_ptr<platform::DisplayObject> makeBarBackground(const IUITextureFactory& uiFactory,
                                                                         int stageWidth);

/// A lit stretch of header, `width` screen pixels long and as high as its texture. It takes no touches.
[[nodiscard]] std::shared_ptr<platform::Sprite> makeHighlightStrip(const IUITextureFactory& uiFactory, double width);

/// The button that opens and closes the chat, placed in the top right corner.
[[nodiscard]] std::shared_ptr<AnimatingTwoStateButton> makeChatButton(const IUITextureFactory& uiFactory,
                                                                      double scaleFactor, int stageWidth);

}  // namespace tessaro
