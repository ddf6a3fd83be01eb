#pragma once

#include "app/views/menus/MenuPage.h"
#include "app/vos/FacebookFriendList.h"
#include "platform/controls/GroupedList.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaro {

class AutoTextPanel;
class LoadingPanel;

/// The player's Facebook friends, those who play first, so that one can be picked for a friendly game. A tap on one
/// who plays asks for a game; a tap on any other invites them with a post.
class InviteByFacebookPage final : public MenuPage {
public:
    InviteByFacebookPage(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                         bool is3Gs);

    /// Ends the loading and shows the friends, sorted and grouped.
    void updateFriendsList(FacebookFriendList list);

    /// Takes the wheel away, for a list that is not coming.
    void stopLoading();

    void cantAffordGame();
    void inviteSent();

    /// Offers to invite the selected friend, who no longer has an account, instead.
    void userDoesntHaveAccount();

    void destroy() override;

private:
    /// The friends behind the list's rows, by the same places.
    using RowFriends = std::vector<std::vector<FacebookFriend>>;

    void addedToStage() override;
    void handleSelection();
    void clearSelectionQuietly();
    void showGroups(const std::vector<FacebookFriend>& sorted);
    void buildNoAccountPanel();
    void invite(const std::string& friendID);

    bool _is3Gs;
    std::shared_ptr<platform::GroupedList> _list;
    RowFriends _rowFriends;
    std::shared_ptr<LoadingPanel> _loadingOverlay;
    std::shared_ptr<AutoTextPanel> _cantAffordPanel;
    std::shared_ptr<AutoTextPanel> _noAccountPanel;
    std::string _currentFriendID;
    std::optional<FacebookFriendList> _earlyList;
};

}  // namespace tessaro
