#pragma once

#include "app/factories/ICardTextureFactory.h"
#include "app/factories/ISlateTextureFactory.h"
#include "app/factories/IUITextureFactory.h"
#include "app/models/IConnectionStateModel.h"
#include "app/models/ICurrentGameModel.h"
#include "app/models/IScaleFactorModel.h"
#include "app/models/IUserStatsModel.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/services/IAppSettingService.h"
#include "app/services/IFacebookService.h"
#include "app/services/IUserDetailsService.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/injection/Command.h"

#include <string>

namespace tessaro {

/// The page factory: builds the page that an event names, from the values that it shows, and puts it on top. It runs
/// after the page controller has torn the old page down.
class ChangePageCommand final : public platform::Command<PageEvent> {
public:
    ChangePageCommand(IScaleFactorModel& metrics, IUITextureFactory& uiFactory, ICardTextureFactory& cardFactory,
                      ISlateTextureFactory& slateFactory, IFacebookService& facebook, IUserDetailsService& userDetails,
                      IAppSettingService& appSettings, ICurrentGameModel& currentGame, IUserStatsModel& stats,
                      IConnectionStateModel& connectionState, platform::Sprite& root, platform::Stage& stage)
        : _metrics(metrics),
          _uiFactory(uiFactory),
          _cardFactory(cardFactory),
          _slateFactory(slateFactory),
          _facebook(facebook),
          _userDetails(userDetails),
          _appSettings(appSettings),
          _currentGame(currentGame),
          _stats(stats),
          _connectionState(connectionState),
          _root(root),
          _stage(stage) {}

    void execute(const PageEvent& event) override;

private:
    /// An empty record until there are real statistics.
    [[nodiscard]] UserStatsVO userStats() const;
    /// The name given for the open pass-and-play game, or else the account's.
    [[nodiscard]] std::string playerName() const;

    [[nodiscard]] double scale() const { return _metrics.scaleFactor(); }
    [[nodiscard]] int width() const { return _metrics.stageFullScreenWidth(); }
    [[nodiscard]] int height() const { return _metrics.stageFullScreenHeight(); }
    [[nodiscard]] int fullHeight() const { return _metrics.stageFullScreenHeightIgnoringAdverts(); }

    IScaleFactorModel& _metrics;
    IUITextureFactory& _uiFactory;
    ICardTextureFactory& _cardFactory;
    ISlateTextureFactory& _slateFactory;
    IFacebookService& _facebook;
    IUserDetailsService& _userDetails;
    IAppSettingService& _appSettings;
    ICurrentGameModel& _currentGame;
    IUserStatsModel& _stats;
    IConnectionStateModel& _connectionState;
    platform::Sprite& _root;
    platform::Stage& _stage;
};

}  // namespace tessaro
