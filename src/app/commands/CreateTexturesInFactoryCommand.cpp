/*
 * Starts three texture factories and waits for a COMPLETE event from each. The work may outlast
 * execute, so detain holds the command in between; the last completion releases it, applies the
 * theme and dispatches the two events that move the start-up on. The count lives in the object and
 * is not reset, so one instance serves one run.
 */
#include "app/commands/CreateTexturesInFactoryCommand.h"

#include "app/events/TextureFactoryEvent.h"
#include "app/factories/ICardTextureFactory.h"
#include "app/factories/ISlateTextureFactory.h"
#include "app/factories/IUITextureFactory.h"
#include "app/factories/TessaroTheme.h"
#include "app/factories/TextureScales.h"
#include "app/models/IScaleFactorModel.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "platform/display/Stage.h"
#include "tessaro/constants/TessaroGameConstants.h"

namespace tessaro {

CreateTexturesInFactoryCommand::CreateTexturesInFactoryCommand(IScaleFactorModel& scaleFactorModel,
                                                               ICardTextureFactory& cardFactory,
                                                               ISlateTextureFactory& slateFactory,
                                                               IUITextureFactory& uiFactory)
    : _scaleFactorModel(scaleFactorModel),
      _cardFactory(cardFactory),
      _slateFactory(slateFactory),
      _uiFactory(uiFactory) {}

void CreateTexturesInFactoryCommand::execute(const platform::Event& /*event*/) {
    const auto scales = TextureScales::of(_scaleFactorModel);
    // This is static, shared state, set before any factory starts so that code running during
    // generation already sees the new value.
    TessaroGameConstants::ADDITIONAL_LARGE_BOARD_SCALE_FACTOR = scales.largeCards;

    // A factory may finish within the call that starts it.
    detain();
    // All listeners are attached before the first generateTextures call; a COMPLETE sent inside
    // that call would otherwise be missed and the count would never reach three.
    for (auto* factory : std::initializer_list<ITextureFactory*>{&_cardFactory, &_slateFactory, &_uiFactory}) {
        factory->addEventListener(ITextureFactory::COMPLETE, this, &CreateTexturesInFactoryCommand::onFactoryComplete);
    }
    _cardFactory.generateTextures(scales.content, scales.largeCards);
    _slateFactory.generateTextures(scales.content, scales.largeSlates);
    _uiFactory.generateTextures(scales.ui);
}

void CreateTexturesInFactoryCommand::onFactoryComplete() {
    // The first two completions raise the count to 1 and 2 and return. The third makes it 3, which
    // is not below 3, so the rest runs.
    if (++_currentlyLoadedCount < NUMBER_OF_FACTORIES) {
        return;
    }
    release();
    // The theme is handed the UI factory, so it waits for the textures, and it is in place before
    // the first page is asked for.
    applyTessaroTheme(platform::Stage::current(), _scaleFactorModel.scaleFactor(),
                      _scaleFactorModel.stageFullScreenWidth(), _uiFactory);
    dispatch(TextureFactoryEvent(TextureFactoryEvent::TEXTURES_GENERATED));
    dispatch(PageEvent(PageEvent::FIRST_TIME_LOADING_PAGE));
}

}  // namespace tessaro
