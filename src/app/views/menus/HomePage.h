#pragma once

#include "app/views/LoadingIcon.h"
#include "app/views/generic/GameButton.h"
#include "app/views/menus/CreateGamePageInfoConfigPanel.h"
#include "app/views/menus/HeaderPlayerInfoView.h"
#include "app/views/menus/MenuPage.h"
#include "app/views/panels/AutoTextPanel.h"
#include "app/views/panels/BasicInputPanel.h"
#include "tessaro/vo/gamevo/GameVO.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tessaro {

class ICardTextureFactory;

/// The main menu and the hub of the menu pages: the player's card, the menu, the list of the player's games, and the
/// create-game screen with the ways of starting a game. Offline, whatever needs the game server is dimmed and does
/// nothing, and a Reconnect button leads the menu.
///
/// The page is built on its first arrival. Its own code is split by topic: the menu here, the list in
/// `HomePageGameList.cpp`, and the starting of games in `HomePageCreateGame.cpp`.
class HomePage final : public MenuPage {
public:
    /// Which of its two screens the page shows.
    enum class Screen { MainMenu = 1, CreateGame = 2 };

    /// `cardFactory` is only for the hands guide. With `is3GS` the panels show and hide without fades; `isiPhone5` is
    /// for the buttons guide.
    HomePage(const IUITextureFactory& uiFactory, const ICardTextureFactory& cardFactory, double scaleFactor,
             int stageWidth, int stageHeight, bool useFacebookSpecificItems = false, bool is3GS = false,
             bool isiPhone5 = false, bool isConnected = true);

    /// From the first arrival until `destroy`.
    [[nodiscard]] bool isBuilt() const { return _isBuilt; }
    [[nodiscard]] Screen currentPage() const { return _currentPage; }

    /// Sorts the list in place and draws it anew. Does nothing before the page is built, after it is destroyed, or
    /// while the create-game screen shows.
    void updateListOfGames(GameList& games);

    // The answers to the page's requests.

    void cantAffordGame();
    void notATessaroAccount();
    /// After the player asked for an invitation to be sent: whether it could go.
    void inviteEmailAnswered(bool sent);

    void destroy() override;

protected:
    void addedToStage() override;

private:
    struct MenuEntry;
    struct ModeChoice;

    using Entries = std::vector<std::shared_ptr<Button>>;

    // The menu.
    void addHeaderBar();
    void buildMainMenu();
    std::shared_ptr<Button> addMenuButton(const MenuEntry& entry);
    void layOutMenu();
    void showMainMenu();
    void showPanel(const std::shared_ptr<BasePanel>& panel);
    void showHowToPlay();
    void showHandsGuide();
    void showAboutTessaro();
    void showButtonsGuide();
    [[nodiscard]] double helpPanelHeight() const;

    // The list.
    void buildLoadingBlock();
    void discardLoadingBlock();
    void buildSectionTitles();
    void buildDeleteConfirmation();
    [[nodiscard]] std::shared_ptr<GameButton> addEntry(const GameVO& game, double top);
    std::shared_ptr<Button> addDeleteButton(const GameVO& game, GameButton& entry);
    void fitLabel(GameButton& entry) const;
    /// Places the section title of the game's state, if it is the first such game; returns where the list goes on.
    double placeSectionTitle(const GameVO& game, double top, std::array<bool, 3>& titled);
    void confirmDelete(const Button& deleteButton);
    void deleteConfirmed();

    // Starting a game.
    void buildCreateGameScreen();
    void showCreateNewGame();
    void chooseMode(std::size_t mode);
    /// Once the slide to a box ends: a card that shows only a sliver under the header bar is hidden.
    void hideSliverOfCard();
    void showEmailEntry();
    void submitEmail();
    void inviteConfirmed();
    void showMessage(std::string_view text);
    void showPassAndPlayEntry();
    void submitPassAndPlayName();
    [[nodiscard]] std::shared_ptr<AutoTextPanel> makeMessagePanel(bool dims) const;
    [[nodiscard]] std::shared_ptr<BasicInputPanel> makeEntryPanel(std::string_view text) const;

    /// Moves the player card into a scroller, at the top of its content.
    void movePlayerCard(platform::ScrollContainer& scroller);

    const ICardTextureFactory& _cardFactory;
    bool _useFacebookSpecificItems;
    bool _is3GS;
    bool _isiPhone5;
    bool _isConnected;
    bool _isBuilt = false;
    Screen _currentPage = Screen::MainMenu;

    std::shared_ptr<MainMenuHeader> _header;
    std::shared_ptr<HeaderPlayerInfoView> _playerCard;
    std::shared_ptr<platform::ScrollContainer> _mainScroller;
    std::shared_ptr<platform::ScrollContainer> _createScroller;

    /// The menu buttons above and below the list, top to bottom.
    Entries _buttonsAboveList;
    Entries _buttonsBelowList;
    std::shared_ptr<platform::DisplayObject> _menuFoot;

    std::shared_ptr<platform::Sprite> _listBlock;
    std::shared_ptr<platform::DisplayObject> _listBackground;
    std::shared_ptr<platform::TextField> _loadingTitle;
    std::shared_ptr<LoadingIcon> _loadingIcon;
    /// Playing, preparing and finished.
    std::array<std::shared_ptr<platform::TextField>, 3> _sectionTitles;
    Entries _createdGameButtons;
    std::shared_ptr<AutoTextPanel> _deleteConfirmation;
    std::shared_ptr<Button> _deleteOkay;

    std::shared_ptr<BasePanel> _howToPlayPanel;
    std::shared_ptr<BasePanel> _handsGuidePanel;
    std::shared_ptr<BasePanel> _aboutPanel;
    std::shared_ptr<BasePanel> _buttonsGuidePanel;

    /// Friendly, ranked and adrenaline.
    std::array<std::shared_ptr<GameButton>, 3> _modeButtons;
    std::array<std::shared_ptr<CreateGamePageInfoConfigPanel>, 3> _infoBoxes;

    std::string _currentEmail;
    std::shared_ptr<BasicInputPanel> _emailEntry;
    std::shared_ptr<AutoTextPanel> _emailFormatError;
    std::shared_ptr<AutoTextPanel> _inviteQuestion;
    std::shared_ptr<AutoTextPanel> _messagePanel;

    std::shared_ptr<BasicInputPanel> _passAndPlayEntry;
    std::string _passAndPlayPlayer1Name;
    bool _onNameTwo = false;
};

}  // namespace tessaro
