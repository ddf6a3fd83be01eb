#pragma once

#include "app/factories/CardTextureFactory.h"
#include "app/factories/SlateTextureFactory.h"
#include "app/factories/TextureScales.h"
#include "app/factories/UITextureFactory.h"
#include "support/platform/StageFixture.h"

#include <string_view>

namespace support {

/// A stage with the real art and theme, at the scales that the app would choose for a screen of that size. The cards
/// and the slates are drawn only when a test first asks for them.
class ViewFixture : public StageFixture {
public:
    /// `device` is the device's description: "iPhone5" gives the tall-screen class and "iPhone2" the slow one.
    explicit ViewFixture(platform::PixelSize size = DESIGN_SIZE, std::string_view device = {});
    ~ViewFixture() override;

    [[nodiscard]] double scale() const { return _scales.ui; }
    [[nodiscard]] int stageWidth() const { return stage.stageWidth(); }
    [[nodiscard]] int stageHeight() const { return stage.stageHeight(); }

    [[nodiscard]] tessaro::UITextureFactory& uiFactory() { return _uiFactory; }
    [[nodiscard]] tessaro::CardTextureFactory& cardFactory();
    [[nodiscard]] tessaro::SlateTextureFactory& slateFactory();

private:
    tessaro::TextureScales _scales;
    tessaro::UITextureFactory _uiFactory{scheduler};
    tessaro::CardTextureFactory _cardFactory{scheduler};
    tessaro::SlateTextureFactory _slateFactory{scheduler};
};

}  // namespace support
