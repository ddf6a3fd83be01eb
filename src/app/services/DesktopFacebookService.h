/*
 * Declares the canned Facebook service, whose state is a player, a friends list and a sign-in
 * flag. The three change independently: signing in creates no data, and signing out removes none.
 */
#pragma once

#include "app/services/IFacebookService.h"
#include "app/settings/Settings.h"
#include "platform/events/EventDispatcher.h"

#include <utility>

namespace tessaro {

/// Stands in for Facebook on a device without it, with a canned player and three canned friends. Nothing leaves the
/// machine, and every answer comes at once.
class DesktopFacebookService final : public IFacebookService {
public:
    DesktopFacebookService(const Settings& settings, platform::EventDispatcher& bus) : _settings(settings), _bus(bus) {}

    bool initFacebook(std::string_view appID, std::string_view permissions) override;
    void makeFakeData(Callback callback) override;
    void login(Callback callback) override;
    // The player and friends stay readable afterwards.
    void logout() override { _isSignedIn = false; }
    void loadFacebookData(Callback callback) override;
    void post(const FeedPost& post) override;
    void updateFriendsList(Callback callback) override;

    // Constant, because no method here depends on initFacebook() having run.
    [[nodiscard]] bool hasInited() const override { return true; }
    [[nodiscard]] std::string tokenID() const override;
    [[nodiscard]] bool isDesktopService() const override { return true; }
    // No request outlasts the call that makes it, so there is never a load to wait for.
    [[nodiscard]] bool isLoadingData() const override { return false; }

    // Not const, as reading may create the list.
    [[nodiscard]] const std::optional<FacebookFriendList>& facebookFriendsList() override;
    void setFacebookFriendsList(std::optional<FacebookFriendList> list) override { _friends = std::move(list); }

    // Empty until initFacebook(), makeFakeData(), loadFacebookData() or a read of an absent
    // friends list has filled it.
    [[nodiscard]] const std::optional<FacebookUserVO>& facebookUser() const override { return _user; }
    [[nodiscard]] bool userIsLoggedIn() const override { return _isSignedIn; }
    // Stays false even after loadFacebookData(); facebookUser() shows whether there is data.
    [[nodiscard]] bool facebookDataLoaded() const override { return false; }

private:
    // Both references are borrowed and must outlive the service.
    const Settings& _settings;
    platform::EventDispatcher& _bus;
    std::optional<FacebookUserVO> _user;
    std::optional<FacebookFriendList> _friends;
    bool _isSignedIn = false;
};

}  // namespace tessaro
