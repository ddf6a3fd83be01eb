#include "support/app/ViewFixture.h"

#include "app/factories/TessaroTheme.h"
#include "app/models/ScaleFactorModel.h"
#include "tessaro/constants/TessaroGameConstants.h"

namespace support {

namespace {

/// Screen metrics scale the tap distance in place, so each fixture starts from this and leaves it behind.
const double DESIGN_MULTITAP_DISTANCE = tessaro::TessaroGameConstants::MULTITAP_DISTANCE;

tessaro::TextureScales scalesFor(platform::PixelSize size, std::string_view device) {
    tessaro::TessaroGameConstants::MULTITAP_DISTANCE = DESIGN_MULTITAP_DISTANCE;
    tessaro::ScaleFactorModel screen{std::string(device)};
    screen.init(size.width, StageFixture::DESIGN_SIZE.width, size.height, StageFixture::DESIGN_SIZE.height);
    return tessaro::TextureScales::of(screen);
}

}  // namespace

// The manual clock stands still while a factory works, so each one finishes within the call that starts it.
ViewFixture::ViewFixture(platform::PixelSize size, std::string_view device)
    : StageFixture(size), _scales(scalesFor(size, device)) {
    _uiFactory.generateTextures(scale());
    tessaro::applyTessaroTheme(stage, scale(), size.width, _uiFactory);
}

ViewFixture::~ViewFixture() {
    // Views refer to the factories, which end before the stage does.
    stage.disposeChildren();
    tessaro::TessaroGameConstants::MULTITAP_DISTANCE = DESIGN_MULTITAP_DISTANCE;
}

tessaro::CardTextureFactory& ViewFixture::cardFactory() {
    if (!_cardFactory.getBackgroundTexture(true)) {
        _cardFactory.generateTextures(_scales.content, _scales.largeCards);
    }
    return _cardFactory;
}

tessaro::SlateTextureFactory& ViewFixture::slateFactory() {
    if (!_slateFactory.largeBoardBases()) {
        _slateFactory.generateTextures(_scales.content, _scales.largeSlates);
    }
    return _slateFactory;
}

}  // namespace support
