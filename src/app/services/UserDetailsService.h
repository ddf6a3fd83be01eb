/*
 * Declares the store of the player's login details and statistics. Plain fields are read from the
 * local store on request, while the password is served from memory after loadPassword or
 * setPassword. Both stores are only referenced, so they must outlive the service.
 */
#pragma once

#include "app/services/IUserDetailsService.h"
#include "platform/runtime/CredentialStore.h"
#include "platform/runtime/LocalStores.h"

#include <string_view>

namespace tessaro {

/// Keeps the password in protected storage and everything else in a local store.
class UserDetailsService final : public IUserDetailsService {
public:
    // Names the saved store; under another name, existing details would not be found.
    static constexpr std::string_view STORE_NAME = "com.quarnel.tessaro.details";

    UserDetailsService(platform::LocalStores& stores, platform::CredentialStore& credentials);

    [[nodiscard]] std::optional<UserStatsVO> userStatsVO() const override;
    void setUserStatsVO(const UserStatsVO& stats) override;

    [[nodiscard]] std::optional<std::string> userID() const override;
    void setUserID(const std::string& userID) override;

    [[nodiscard]] std::optional<std::string> username() const override;
    void setUsername(const std::string& username) override;

    // Empty both when there is no password and when it has not been loaded yet.
    [[nodiscard]] std::optional<std::string> password() const override { return _password; }
    void setPassword(const std::string& password) override;

    [[nodiscard]] std::optional<std::string> emailAddress() const override;
    void setEmailAddress(const std::string& emailAddress) override;

    [[nodiscard]] std::string facebookID() const override;
    void setFacebookID(const std::string& facebookID) override;
    [[nodiscard]] bool isFacebookSynced() const override;

    [[nodiscard]] bool hasDetails() const override;
    void saveDetailsFacebook(const std::string& username, const std::string& facebookID,
                             const std::string& emailAddress) override;
    void reset() override;
    // Not const, because it resets everything when the password is missing.
    [[nodiscard]] bool hasHardDetails() override;
    void loadPassword(std::function<void()> done) override;

private:
    // Sets one field and flushes at once.
    void save(std::string_view field, platform::StoredValue value);

    platform::LocalStore& _store;
    platform::ClassAliases& _aliases;
    platform::CredentialStore& _credentials;
    std::optional<std::string> _password;
    // Separates "no password" from "not read yet", which an empty `_password` alone cannot show.
    bool _isPasswordKnown = false;
};

}  // namespace tessaro
