#pragma once

#include "platform/injection/Command.h"

namespace tessaro {

class ICardTextureFactory;
class IScaleFactorModel;
class ISlateTextureFactory;
class IUITextureFactory;

/// Fills the three texture factories at the device's scales, and lets the start-up go on once all of them are done.
class CreateTexturesInFactoryCommand final : public platform::Command<> {
public:
    CreateTexturesInFactoryCommand(IScaleFactorModel& scaleFactorModel, ICardTextureFactory& cardFactory,
                                   ISlateTextureFactory& slateFactory, IUITextureFactory& uiFactory);

    void execute(const platform::Event& event) override;

private:
    static constexpr int NUMBER_OF_FACTORIES = 3;

    void onFactoryComplete();

    IScaleFactorModel& _scaleFactorModel;
    ICardTextureFactory& _cardFactory;
    ISlateTextureFactory& _slateFactory;
    IUITextureFactory& _uiFactory;
    int _currentlyLoadedCount = 0;
};

}  // namespace tessaro
