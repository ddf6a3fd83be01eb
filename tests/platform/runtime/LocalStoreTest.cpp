/*
 * Checks that values survive the trip through a store's file, and that a file which cannot be read
 * or written is not lost. Each save opens a new store on the same file, sets one field and
 * flushes, so it meets whatever the step before left on disk. Results are read from the file or
 * through another new store, and the captured traces show what was logged.
 */
#include "platform/runtime/LocalStore.h"

#include "support/common/TemporaryFolder.h"
#include "support/platform/CapturedTraces.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

class LocalStoreTest : public testing::Test {
protected:
    bool save(StoredValue value) {
        LocalStore store(file);
        store.set("field", std::move(value));
        return store.flush();
    }

    support::TemporaryFolder folder;
    support::CapturedTraces traces;
    // The inner folder does not exist yet, so the first save has to make it unless the test has
    // done so.
    fs::path file = folder.path() / "data" / "store.json";
};

TEST_F(LocalStoreTest, KeepsValuesAndAliasesInAnOwnerOnlyFile) {
    const auto card = StoredValue::record({{"pips", 12}, {"name", "Дама"}, {"joker", false}}, "Card");
    ASSERT_TRUE(save(StoredValue::list({card}, "Cards")));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const StoredValue cards = LocalStore(file).get("field");
    ASSERT_TRUE(cards.asList());
    const StoredValue& read = cards.asList()->at(0);
    EXPECT_EQ(cards.alias() + read.alias(), "CardsCard");
    EXPECT_EQ(read["pips"].asInt(), 12);
    EXPECT_EQ(read["name"].asText(), "Дама");
    EXPECT_EQ(read["joker"].asFlag(), false);
    // Text is not converted: asking it for a number gives nothing, not 0.
    EXPECT_EQ(read["name"].asInt(), std::nullopt);
}

TEST_F(LocalStoreTest, SetsEveryUnreadableFileAside) {
    fs::create_directory(file.parent_path());
    // The first is JSON cut short, the second is well formed but no object. Each save leaves a
    // readable file, which the next round damages again, and the rising number keeps the second
    // copy from replacing the first.
    for (const char* damaged : {"{\"field\": [1, 2", "[]"}) {
        support::writeFile(file, damaged);
        ASSERT_TRUE(save(1));
    }
    EXPECT_EQ(support::readFile(file.string() + ".unreadable-1"), "{\"field\": [1, 2");
    EXPECT_EQ(support::readFile(file.string() + ".unreadable-2"), "[]");
    EXPECT_THAT(traces.text(), testing::HasSubstr("Could not read"));
}

TEST_F(LocalStoreTest, AnUnreadableFileThatCannotBeSetAsideIsNotWrittenOver) {
    // Its name set aside would pass the limit of 255 bytes, while the temporary name of a write would not.
    file = folder.path() / (std::string(240, 'x') + ".json");
    // The file's name has 245 bytes, and the ending .unreadable-1 would make it 258.
    support::writeFile(file, "{\"field\": [1, 2");

    EXPECT_FALSE(save(1));
    EXPECT_EQ(support::readFile(file), "{\"field\": [1, 2");
    EXPECT_THAT(traces.text(), testing::HasSubstr("Not writing over the unreadable"));
}

TEST_F(LocalStoreTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    ASSERT_TRUE(save("old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Within 64 bytes the 1000 characters cannot be written, much as on a full disk. Only the soft
    // limit is lowered, so the process may raise it again.
    const rlimit fullDisk{.rlim_cur = 64, .rlim_max = usual.rlim_max};
    // Passing the limit raises this signal, which by default ends the process. Once it is ignored,
    // the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool isSaved = save(std::string(1000, 'x'));
    // Restored before any check, so that nothing else the process writes is cut off.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(isSaved);
    EXPECT_THAT(traces.text(), testing::HasSubstr("Could not write"));
    EXPECT_EQ(LocalStore(file).get("field").asText(), "old");
}

}  // namespace
}  // namespace platform
