/*
 * Shows the player's Facebook friends in a grouped list and turns a tap on a row into a game
 * request or an invitation. A delivered list goes through updateFriendsList, which sorts it and
 * has showGroups build the rows, with _rowFriends filled in step so that a row's group and item
 * numbers lead back to its friend. handleSelection makes that lookup and sends the event. The row
 * stays selected until an answer arrives through cantAffordGame, inviteSent or
 * userDoesntHaveAccount, each of which clears it.
 */
#include "app/views/menus/InviteByFacebookPage.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/FacebookPostEvent.h"
#include "app/modules/pagecontroller/RouteEvent.h"
#include "app/views/panels/AutoTextPanel.h"
#include "app/views/panels/LoadingPanel.h"
#include "app/vos/FacebookFriendList.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tessaro {
namespace {

using Copy = TessaroCopyConstants;

constexpr double NO_ACCOUNT_BUTTON_WIDTH = 242;
constexpr double NO_ACCOUNT_BUTTON_HEIGHT = 80;

/// A friend as the list orders them.
struct SortKey {
    bool installed;
    std::string upperName;
    std::int64_t id;
    std::size_t index;

    // Friends who play come first, then the upper-cased name decides, then the id, then the place
    // in the incoming list. No two keys share an index, so the order is total and the result is
    // the same for equal names and ids, although std::sort is not stable.
    [[nodiscard]] bool operator<(const SortKey& other) const {
        if (installed != other.installed) {
            return installed;
        }
        if (upperName != other.upperName) {
            return platform::isBeforeInUtf16(upperName, other.upperName);
        }
        if (id != other.id) {
            // Ids compare as numbers, so 9 comes before 10, where a comparison of the texts would
            // put 10 first.
            return id < other.id;
        }
        return index < other.index;
    }
};

// Sorts light keys instead of the friends themselves, then moves each friend once into its final
// place.
std::vector<FacebookFriend> sortedFriends(std::vector<FacebookFriend> friends) {
    std::vector<SortKey> keys;
    keys.reserve(friends.size());
    for (std::size_t index = 0; index < friends.size(); ++index) {
        const FacebookFriend& entry = friends[index];
        // The upper-case name is worked out once per friend here, not at each comparison. An id
        // that does not read as a number counts as 0 for the order only; the friend keeps its own
        // text.
        keys.push_back(
            {entry.installed, platform::toUpper(entry.name), platform::readInt64(entry.id).value_or(0), index});
    }
    std::sort(keys.begin(), keys.end());
    std::vector<FacebookFriend> sorted;
    sorted.reserve(friends.size());
    for (const SortKey& key : keys) {
        sorted.push_back(std::move(friends[key.index]));
    }
    return sorted;
}

platform::GroupedList::Item rowOf(const FacebookFriend& entry) {
    // A line break in a name would be taken for the start of the row's second line.
    return {.text = platform::blankControlCharacters(entry.name) + '\n' +
                    (entry.installed ? Copy::INVITE_START_A_GAME : Copy::INVITE_INVITE_TO_TESSARO),
            .icon = {}};
}

}  // namespace

// The panel is built here and not with the layout, so cantAffordGame has something to show even
// before addedToStage has run.
InviteByFacebookPage::InviteByFacebookPage(double scaleFactor, int stageWidth, int stageHeight,
                                           const IUITextureFactory& uiFactory, bool is3Gs)
    : MenuPage(scaleFactor, stageWidth, stageHeight, uiFactory),
      _is3Gs(is3Gs),
      _cantAffordPanel(std::make_shared<AutoTextPanel>(scaleFactor, stageWidth, stageHeight, uiFactory, is3Gs)) {
    _cantAffordPanel->setDisableBackground(true);
    _cantAffordPanel->addDismissButton(Copy::BUTTON_TEXT_OKAY);
    _cantAffordPanel->setText(Copy::CANT_AFFORD_GAME);
}

void InviteByFacebookPage::addedToStage() {
    const auto header =
        addHeader(PageEvent(PageEvent::HOME_PAGE), RouteEvent(RouteEvent::START_ROUTE, PageEvent::SETTINGS_ROUTE));
    const double top = header->y() + header->height();
    _list = std::make_shared<platform::GroupedList>();
    // The list gets just the height left under the header.
    _list->setSize(stageWidth(), stageHeight() - top);
    _list->setY(top);

    _loadingOverlay = std::make_shared<LoadingPanel>(scaleFactor(), stageWidth(), stageHeight(), uiFactory(), _is3Gs);
    _loadingOverlay->setY(header->height() + logoBottom() / 2);
    // Under the header, the latest child, whose buttons stay in use while the friends load.
    addChildAt(_loadingOverlay, numChildren() - 1);
    // This has to come last: updateFriendsList takes the list control as the sign that the page is
    // laid out, and it removes the overlay added above. The exchange empties _earlyList, so a kept
    // answer is used once.
    if (auto list = std::exchange(_earlyList, std::nullopt)) {
        updateFriendsList(std::move(*list));
    }
}

void InviteByFacebookPage::updateFriendsList(FacebookFriendList list) {
    // The mediator asks as the page arrives, and an answer that needs no server comes before the page is laid out.
    if (!_list) {
        // A second early answer replaces the first.
        _earlyList = std::move(list);
        return;
    }
    stopLoading();
    showGroups(sortedFriends(std::move(list.friends)));
    addChild(_list);
    // The listener goes on after showGroups has filled _rowFriends, which handleSelection depends
    // on.
    _list->addEventListener(platform::GroupedList::CHANGE, this, &InviteByFacebookPage::handleSelection);
}

void InviteByFacebookPage::stopLoading() {
    // Any end of a load on the bus may have taken it away already.
    if (const auto overlay = std::exchange(_loadingOverlay, nullptr); overlay && contains(overlay)) {
        overlay->dispose();
    }
}

// Needs the order of sortedFriends: players first, then the others by name. With Ann, who plays,
// and Bea, Bob and Carl, who do not, it makes four groups: the owners' title with Ann, the others'
// title with no rows, B with Bea and Bob, and C with Carl. An empty list makes no group at all.
void InviteByFacebookPage::showGroups(const std::vector<FacebookFriend>& sorted) {
    std::vector<platform::GroupedList::Group> groups;
    _rowFriends.clear();
    std::string header = Copy::INVITE_THESE_OWN_TESSARO;
    std::vector<FacebookFriend> pending;
    // The title of the other friends shows even without rows of its own.
    const auto closeGroup = [&] {
        if (pending.empty() && header != Copy::INVITE_THESE_DONT_OWN_TESSARO) {
            return;
        }
        auto& group = groups.emplace_back(platform::GroupedList::Group{.header = header, .items = {}});
        for (const FacebookFriend& entry : pending) {
            group.items.push_back(rowOf(entry));
        }
        // An empty title group gets an empty entry here too. Without it, the numbers of the later
        // groups would point to the wrong friends. The exchange also leaves pending empty for the
        // next group.
        _rowFriends.push_back(std::exchange(pending, {}));
    };

    bool isAmongOthers = false;
    for (const FacebookFriend& entry : sorted) {
        // True once at most, at the first friend who does not play. It closes the owners' group,
        // which is left out if nobody is in it.
        if (!entry.installed && !isAmongOthers) {
            isAmongOthers = true;
            closeGroup();
            header = Copy::INVITE_THESE_DONT_OWN_TESSARO;
        }
        // Friends without a name stay under the title, rather than under an empty heading.
        const std::string initial =
            platform::blankControlCharacters(platform::firstCharacters(platform::toUpper(entry.name), 1));
        // Only the friends who do not play are split by initial; the players stay together under
        // one title.
        if (isAmongOthers && !initial.empty() && initial != header) {
            closeGroup();
            header = initial;
        }
        pending.push_back(entry);
    }
    closeGroup();
    _list->setGroups(std::move(groups));
}

void InviteByFacebookPage::handleSelection() {
    const auto& location = _list->selectedLocation();
    // No location means that nothing is selected. userDoesntHaveAccount clears the selection with
    // this listener still attached, so the case has to be harmless.
    if (!location) {
        return;
    }
    // The location counts groups and items just as showGroups stored them, and at() throws if the
    // two ever fall out of step.
    const FacebookFriend& chosen = _rowFriends.at(location->group).at(location->item);
    if (chosen.installed) {
        dispatchEvent(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::FRIENDLY_GAME, 0, chosen.id));
    } else {
        invite(chosen.id);
    }
}

void InviteByFacebookPage::invite(const std::string& friendID) {
    dispatchEvent(FacebookPostEvent(FacebookPostEvent::POST_TO_FACEBOOK, Copy::INVITE_FRIEND_FB_MESSAGE_COPY,
                                    Copy::INVITE_FRIEND_FB_DESCRIPTION_COPY, nullptr, friendID));
}

// Takes the listener off while the selection is cleared, so that the clearing is not handled as a
// choice. The same friend can then be picked again.
void InviteByFacebookPage::clearSelectionQuietly() {
    if (!_list) {
        return;
    }
    _list->removeEventListener(platform::GroupedList::CHANGE, this, &InviteByFacebookPage::handleSelection);
    _list->clearSelection();
    _list->addEventListener(platform::GroupedList::CHANGE, this, &InviteByFacebookPage::handleSelection);
}

void InviteByFacebookPage::cantAffordGame() {
    addChild(_cantAffordPanel);
    clearSelectionQuietly();
}

void InviteByFacebookPage::inviteSent() {
    clearSelectionQuietly();
}

void InviteByFacebookPage::userDoesntHaveAccount() {
    if (!_list) {
        return;
    }
    // The id has to be copied before the selection is cleared, because the selection is what tells
    // which friend was asked.
    if (const auto& location = _list->selectedLocation()) {
        _currentFriendID = _rowFriends.at(location->group).at(location->item).id;
    }
    _list->clearSelection();
    if (!_noAccountPanel) {
        buildNoAccountPanel();
    }
    addChild(_noAccountPanel);
}

void InviteByFacebookPage::buildNoAccountPanel() {
    _noAccountPanel = std::make_shared<AutoTextPanel>(scaleFactor(), stageWidth(), stageHeight(), uiFactory(), _is3Gs);
    _noAccountPanel->setDisableBackground(true);
    _noAccountPanel->addDismissButton(Copy::BUTTON_TEXT_OKAY, NO_ACCOUNT_BUTTON_WIDTH, NO_ACCOUNT_BUTTON_HEIGHT);
    _noAccountPanel->addButton(Copy::INVITE_FRIEND_INVITE, NO_ACCOUNT_BUTTON_WIDTH, NO_ACCOUNT_BUTTON_HEIGHT)
        ->onClick(this, [this] {
            // The id is read at the tap and not when the panel is built, so the one panel serves
            // whichever friend was refused last.
            invite(_currentFriendID);
            _noAccountPanel->dismiss(true);
        });
    _noAccountPanel->setText(Copy::FACEBOOK_PLAYER_NO_LONGER_HAS_ACCOUNT);
}

void InviteByFacebookPage::destroy() {
    stopLoading();
    // The panels may be off the page at this point, so they are disposed of by hand.
    // _noAccountPanel is null if it was never needed.
    for (const auto& panel : {_cantAffordPanel, _noAccountPanel}) {
        if (panel) {
            panel->dispose();
        }
    }
    MenuPage::destroy();
}

}  // namespace tessaro
