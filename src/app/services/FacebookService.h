/*
 * Declares the Facebook service backed by the device's extension. Sign-in, loading and refreshing
 * share one callback and one set of cached data, so their requests are not independent of each
 * other. The flags tell three stages apart: extension set up, load under way, and friends
 * received. Whether a session is open is not cached but asked of the extension.
 */
#pragma once

#include "app/services/IFacebookService.h"
#include "platform/events/EventDispatcher.h"
#include "platform/extensions/FacebookExtension.h"

#include <utility>

namespace tessaro {

/// Facebook through the device's extension. It remembers one callback: a later caller takes over the answer.
class FacebookService final : public IFacebookService, public platform::Owner {
public:
    FacebookService(platform::FacebookExtension& extension, platform::EventDispatcher& bus)
        : _extension(extension), _bus(bus) {}

    bool initFacebook(std::string_view appID, std::string_view permissions) override;
    void makeFakeData(Callback callback) override;
    void login(Callback callback) override;
    void logout() override;
    void loadFacebookData(Callback callback) override;
    void post(const FeedPost& post) override;
    void updateFriendsList(Callback callback) override;

    [[nodiscard]] bool hasInited() const override { return _hasInited; }
    [[nodiscard]] std::string tokenID() const override;
    [[nodiscard]] bool isDesktopService() const override { return false; }
    [[nodiscard]] bool isLoadingData() const override { return _isLoadingData; }

    // None until a friends reply has arrived or a list has been set; reading it requests nothing.
    [[nodiscard]] const std::optional<FacebookFriendList>& facebookFriendsList() override { return _friends; }
    void setFacebookFriendsList(std::optional<FacebookFriendList> list) override { _friends = std::move(list); }

    [[nodiscard]] const std::optional<FacebookUserVO>& facebookUser() const override { return _user; }
    // The order matters: the extension is not asked about a session before it has been set up.
    [[nodiscard]] bool userIsLoggedIn() const override { return _hasInited && _extension.isSessionOpen(); }
    [[nodiscard]] bool facebookDataLoaded() const override { return _facebookDataLoaded; }

private:
    using ReplyHandler = void (FacebookService::*)(const platform::StoredValue&);

    void onSessionAnswer(const platform::FacebookExtension::SessionAnswer& answer);
    // The handler is a member function that receives the raw reply and judges for itself whether
    // it failed.
    void requestGraph(std::string_view path, const platform::FacebookExtension::Parameters& parameters,
                      ReplyHandler handler);
    void requestFriends();
    void onProfile(const platform::StoredValue& reply);
    void onFriends(const platform::StoredValue& reply);
    void fail();
    void answer(bool succeeded);
    void clearCache();

    platform::FacebookExtension& _extension;
    platform::EventDispatcher& _bus;
    // Kept from initFacebook() until login() opens a session with it.
    std::string _permissions;
    Callback _callback;
    // Covers the profile and friends requests, but not the sign-in or the feed dialog.
    platform::Subscription _graphRequests;
    std::optional<FacebookUserVO> _user;
    std::optional<FacebookFriendList> _friends;
    bool _hasInited = false;
    // Spans the profile and friends requests as one load. A bare updateFriendsList() does not set
    // it.
    bool _isLoadingData = false;
    // Follows the latest friends reply: a failed refresh turns it false, though the older list
    // stays in place.
    bool _facebookDataLoaded = false;
};

}  // namespace tessaro
