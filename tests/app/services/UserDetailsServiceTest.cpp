/*
 * Checks which of the user's details outlive the service that took them, and that the password
 * stays out of the plain store file. The fixture keeps the temporary folder and the fake
 * credential store for the whole test, while restart() rebuilds the local stores and the service
 * over them, so whatever the new service reports was persisted. A read of the credentials stays
 * open until the test calls answer(), which lets a test look at the state in between.
 */
#include "app/services/UserDetailsService.h"

#include "support/common/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Answers a read only when told to, as a keychain does.
struct SlowCredentials final : platform::CredentialStore {
    // The callback is stored rather than run, and secret is looked up when answer() is called, not
    // when the read was asked for. A second read replaces the first one's answer, and calling
    // answer() before a read throws std::bad_function_call.
    void read(ReadCallback done) override {
        ++uses;
        answer = [this, done] { done(secret); };
    }

    void write(const std::string& newSecret) override {
        ++uses;
        secret = newSecret;
    }

    void erase() override {
        ++uses;
        secret.reset();
    }

    std::optional<std::string> secret;
    std::function<void()> answer;
    int uses = 0;
};

struct UserDetailsServiceTest : testing::Test {
    UserDetailsServiceTest() { restart(); }

    void restart() {
        // The service goes before the stores it was built on. Both then start afresh from the same
        // folder.
        details.reset();
        stores.emplace(folder.path());
        details.emplace(*stores, credentials);
    }

    std::string plainStore() const { return support::readFile(stores->fileOf(UserDetailsService::STORE_NAME)); }

    support::TemporaryFolder folder;
    SlowCredentials credentials;
    std::optional<platform::LocalStores> stores;
    std::optional<UserDetailsService> details;
};

TEST_F(UserDetailsServiceTest, KeepsEverythingAcrossARestartAndThePasswordApart) {
    const UserStatsVO stats{.username = "Ada",
                            .rank = "Ace",
                            .rankIndex = 3,
                            .coins = -2,
                            .totalNumberOfTurnsWhereMultipleHandsWerePlayed = 9};
    details->saveDetailsFacebook("Ada L", "1815", "ada@example.com");
    EXPECT_EQ(details->password(), "1815");
    details->setUserID("7");
    details->setUserStatsVO(stats);
    details->setPassword("opensesame");
    EXPECT_THAT(plainStore(), Not(HasSubstr("opensesame")));

    restart();
    int answers = 0;
    details->loadPassword([&] { ++answers; });
    // The first callback has to wait for the credential store. Once that has answered, the second
    // load calls back at once, which brings the count to 2 without another answer().
    EXPECT_EQ(answers, 0);
    credentials.answer();
    details->loadPassword([&] { ++answers; });
    EXPECT_EQ(answers, 2);

    EXPECT_TRUE(details->hasHardDetails());
    EXPECT_EQ(details->password(), "opensesame");
    EXPECT_EQ(details->userID(), "7");
    EXPECT_EQ(details->username(), "Ada L");
    EXPECT_EQ(details->emailAddress(), "ada@example.com");
    // The Facebook ID first doubled as the password. Replacing the password later leaves the ID
    // alone.
    EXPECT_EQ(details->facebookID(), "1815");
    EXPECT_TRUE(details->isFacebookSynced());
    EXPECT_EQ(details->userStatsVO(), stats);
}

TEST_F(UserDetailsServiceTest, AFreshInstallNeverTouchesTheKeychain) {
    bool isLoaded = false;
    details->loadPassword([&] { isLoaded = true; });

    EXPECT_TRUE(isLoaded);
    EXPECT_FALSE(details->hasHardDetails());
    EXPECT_EQ(details->userID(), std::nullopt);
    EXPECT_EQ(details->userStatsVO(), std::nullopt);
    EXPECT_EQ(credentials.uses, 0);
}

TEST_F(UserDetailsServiceTest, DetailsWithoutAPasswordDoNotSurviveTheQuestion) {
    details->setEmailAddress("ada@example.com");
    EXPECT_TRUE(details->hasDetails());
    EXPECT_FALSE(details->hasHardDetails());

    restart();
    // The address that hasDetails() had just seen is gone once hasHardDetails() has been asked
    // without a password.
    EXPECT_FALSE(details->hasDetails());
}

TEST_F(UserDetailsServiceTest, ResetErasesAPasswordThatWasNeverRead) {
    details->setUserID("7");
    details->setPassword("opensesame");
    restart();
    // This service has not loaded the password, so the erase must not depend on knowing one.
    details->reset();

    EXPECT_EQ(credentials.secret, std::nullopt);
}

TEST_F(UserDetailsServiceTest, MovesAPasswordInClearIntoProtectedStorage) {
    auto& store = stores->open(UserDetailsService::STORE_NAME);
    store.set("password", "opensesame");
    // Without the flush the restarted service might not find the clear password on disk.
    store.flush();
    restart();

    EXPECT_EQ(details->password(), "opensesame");
    EXPECT_EQ(credentials.secret, "opensesame");
    EXPECT_THAT(plainStore(), Not(HasSubstr("opensesame")));
}

}  // namespace
}  // namespace tessaro
