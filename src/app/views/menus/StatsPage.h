#pragma once

#include "app/views/menus/MenuPage.h"
#include "app/views/menus/StatsColumns.h"
#include "app/vos/ScoreVO.h"
#include "app/vos/UserStatsVO.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

class HeaderPlayerInfoView;
class LoadingIcon;

/// The player's card over one panel, which shows the player's statistics, today's leaderboard or the all-time one. One
/// button on the panel moves on to the next of the three.
class StatsPage final : public MenuPage {
public:
    /// In design pixels.
    static constexpr double X_BOARDER = 25;
    static constexpr double Y_BOARDER = 25;

    /// The statistics view always shows `stats`, however the card changes meanwhile.
    StatsPage(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
              UserStatsVO stats);

    /// A board has arrived, whichever view shows. The own entry is none when the server sent none.
    void displayTodaysLeaderboardsCallback(const std::vector<ScoreVO>& list, const std::optional<ScoreVO>& own);
    void displayAllTimeLeaderboardsCallback(const std::vector<ScoreVO>& list, const std::optional<ScoreVO>& own);

    /// A board that was asked for is not coming: back to the statistics, from where it can be asked for again.
    void loadingFailed();

    void destroy() override;

private:
    static constexpr std::size_t PAIRS = 5;

    /// A label column and a value column.
    struct Pair {
        std::shared_ptr<platform::TextField> left;
        std::shared_ptr<platform::TextField> right;
    };

    void addedToStage() override;
    void buildPairs();

    void showStatistics();
    void requestBoard(platform::EventType<class UserStatsDataEvent> request);
    void showBoard(const std::vector<ScoreVO>& list, const std::optional<ScoreVO>& own,
                   const std::shared_ptr<Button>& nextButton);
    void writeLeaderBoards(const std::vector<ScoreVO>& list, const std::optional<ScoreVO>& own);

    void showSwitchButton(const std::shared_ptr<Button>& button);
    void removeSwitchButtonAndWheel();
    void emptyPairs();
    void collapsePairsAfterFirst();
    void setPairText(Pair& pair, const StatsColumns& columns);
    void resizeBackground();

    /// The name cut short, if need be, so that its line stays clear of its score.
    [[nodiscard]] std::string fittedName(std::int64_t place, const std::string& name, const std::string& score) const;
    /// Whether the line fits the ruler's width.
    [[nodiscard]] bool fitsOneLine(const std::string& line) const;

    UserStatsVO _stats;
    std::shared_ptr<HeaderPlayerInfoView> _userDetailsPanel;
    std::shared_ptr<platform::ScrollContainer> _scroller;
    std::shared_ptr<platform::DisplayObject> _panelBackground;
    std::shared_ptr<Button> _todaysScoresButton;
    std::shared_ptr<Button> _allTimeScoresButton;
    std::shared_ptr<Button> _statsButton;
    std::shared_ptr<LoadingIcon> _loadingWheel;
    std::shared_ptr<platform::TextField> _title;
    std::array<Pair, PAIRS> _pairs;

    /// One line high, in the columns' type: it measures lines.
    std::shared_ptr<platform::TextField> _ruler;
    bool _isLoading = false;
};

}  // namespace tessaro
