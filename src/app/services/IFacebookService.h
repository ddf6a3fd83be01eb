#pragma once

#include "app/vos/FacebookFriendList.h"
#include "app/vos/FacebookUserVO.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

/// The app's one link to Facebook: the player's session, profile and friends, and the feed dialog.
class IFacebookService {
public:
    /// Told whether the request succeeded, at once or later. It may be empty.
    using Callback = std::function<void(bool)>;

    struct FeedPost {
        std::string name;
        std::string picture;
        std::string link;
        std::string caption;
        std::string description;
        /// A friend's id, or empty for the player's own feed.
        std::string to;
    };

    virtual ~IFacebookService() = default;

    virtual bool initFacebook(std::string_view appID, std::string_view permissions) = 0;

    /// Builds the desktop's canned data.
    virtual void makeFakeData(Callback callback) = 0;

    /// Opens a session, and answers once the profile and the friends are in.
    virtual void login(Callback callback) = 0;
    virtual void logout() = 0;

    /// Loads the profile, then the friends.
    virtual void loadFacebookData(Callback callback) = 0;

    /// Opens the feed dialog. Whatever the player does there, `FacebookPostEvent::POST_COMPLETE` follows.
    virtual void post(const FeedPost& post) = 0;

    virtual void updateFriendsList(Callback callback) = 0;

    [[nodiscard]] virtual bool hasInited() const = 0;
    /// The session's access token; empty without a session.
    [[nodiscard]] virtual std::string tokenID() const = 0;
    [[nodiscard]] virtual bool isDesktopService() const = 0;
    [[nodiscard]] virtual bool isLoadingData() const = 0;

    [[nodiscard]] virtual const std::optional<FacebookFriendList>& facebookFriendsList() = 0;
    virtual void setFacebookFriendsList(std::optional<FacebookFriendList> list) = 0;

    [[nodiscard]] virtual const std::optional<FacebookUserVO>& facebookUser() const = 0;
    [[nodiscard]] virtual bool userIsLoggedIn() const = 0;
    [[nodiscard]] virtual bool facebookDataLoaded() const = 0;
};

}  // namespace tessaro
