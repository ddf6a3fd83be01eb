#pragma once

#include "app/vos/UserStatsVO.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <optional>
#include <string>

namespace tessaro {

/// The player's login details and last known statistics, kept on the device between runs. Every setter saves at once.
class IUserDetailsService : public platform::EventDispatcher {
public:
    /// Sent to the service's own listeners by `reset`.
    static constexpr platform::EventType<platform::Event> CLEARED{"userDetailsCleared"};

    [[nodiscard]] virtual std::optional<UserStatsVO> userStatsVO() const = 0;
    virtual void setUserStatsVO(const UserStatsVO& stats) = 0;

    [[nodiscard]] virtual std::optional<std::string> userID() const = 0;
    virtual void setUserID(const std::string& userID) = 0;

    [[nodiscard]] virtual std::optional<std::string> username() const = 0;
    virtual void setUsername(const std::string& username) = 0;

    /// A password of an earlier run is known only once `loadPassword` has answered.
    [[nodiscard]] virtual std::optional<std::string> password() const = 0;
    virtual void setPassword(const std::string& password) = 0;

    [[nodiscard]] virtual std::optional<std::string> emailAddress() const = 0;
    virtual void setEmailAddress(const std::string& emailAddress) = 0;

    /// Empty when there is none.
    [[nodiscard]] virtual std::string facebookID() const = 0;
    virtual void setFacebookID(const std::string& facebookID) = 0;
    [[nodiscard]] virtual bool isFacebookSynced() const = 0;

    /// Whether anything at all is stored.
    [[nodiscard]] virtual bool hasDetails() const = 0;

    /// The Facebook id also becomes the password, which is what the server expects of such an account.
    virtual void saveDetailsFacebook(const std::string& username, const std::string& facebookID,
                                     const std::string& emailAddress) = 0;

    /// Removes everything, the statistics and the password included.
    virtual void reset() = 0;

    /// Whether a password is stored. Details without one do not survive the question.
    [[nodiscard]] virtual bool hasHardDetails() = 0;

    /// Fetches the password from protected storage if there may be one, then calls `done`, possibly at once.
    virtual void loadPassword(std::function<void()> done) = 0;
};

}  // namespace tessaro
