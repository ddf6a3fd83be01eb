#include "platform/runtime/EncryptedFileStore.h"
#include "platform/runtime/KeychainStore.h"
#include "support/common/TemporaryFolder.h"
#include "support/platform/CapturedTraces.h"
#include "support/platform/WaitUntil.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using std::filesystem::perms;
using testing::HasSubstr;
using testing::Not;

std::optional<std::string> readFrom(CredentialStore& store) {
    bool isAnswered = false;
    std::optional<std::string> secret;
    store.read([&](const auto& answer) {
        secret = answer;
        isAnswered = true;
    });
    EXPECT_TRUE(support::waitUntil([&] { return isAnswered; }));
    return secret;
}

TEST(EncryptedFileStore, KeepsASecretUnreadableAndOwnerOnly) {
    const support::TemporaryFolder folder;
    EncryptedFileStore(folder.path(), "password").write("sésame ouvre-toi");

    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_THAT(support::readFile(file), Not(HasSubstr("ouvre")));
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write);
    }
    EncryptedFileStore reopened(folder.path(), "password");
    EXPECT_EQ(reopened.secret(), "sésame ouvre-toi");
    reopened.erase();
    EXPECT_EQ(reopened.secret(), std::nullopt);
}

TEST(EncryptedFileStore, HasNoSecretOnceAFileIsDamaged) {
    const support::CapturedTraces traces;
    const std::pair<const char*, std::string> damages[] = {
        {"password.secret", "short"},
        {"password.secret", std::string(60, 'x')},
        {"password.key", "short"},
        {"password.key", std::string(32, 'x')},
    };
    for (const auto& [file, content] : damages) {
        const support::TemporaryFolder folder;
        EncryptedFileStore store(folder.path(), "password");
        store.write("first");
        support::writeFile(folder.path() / file, content);
        EXPECT_EQ(store.secret(), std::nullopt) << file;

        store.write("second");
        EXPECT_EQ(store.secret(), "second") << file;
    }
}

// The tests run without a keychain.
TEST(KeychainStore, FallsBackToTheEncryptedFile) {
    const support::TemporaryFolder folder;
    KeychainStore store(folder.path(), "password");
    EXPECT_EQ(readFrom(store), std::nullopt);

    store.write("secret");
    ASSERT_TRUE(support::waitUntil([&] { return exists(folder.path() / "password.secret"); }));
    KeychainStore reopened(folder.path(), "password");
    EXPECT_EQ(readFrom(reopened), "secret");
}

TEST(KeychainStore, AWriteThatFailsLateDoesNotUndoAnErase) {
    const support::TemporaryFolder folder;
    KeychainStore store(folder.path(), "password");
    store.write("secret");
    store.erase();

    EXPECT_EQ(readFrom(store), std::nullopt);
    EXPECT_FALSE(exists(folder.path() / "password.secret"));
}

}  // namespace
}  // namespace platform
