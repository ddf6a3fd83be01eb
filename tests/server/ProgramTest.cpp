/*
 * Runs the server program as a process of its own and checks what its caller sees: the exit
 * status, the text printed and what is left on disk. Starts that end by themselves go through
 * run(), which waits for the end and hands back both status and output. The signal test holds a
 * ServerProcess instead and stops it while connections are open. The statuses expected are 0 for
 * success, 2 for a command line that cannot be read and 1 for a start that fails.
 */
#include "support/server/ServerProcess.h"
#include "support/server/WireClient.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstdlib>
#include <sys/wait.h>
#include <system_error>

namespace tessaro::server {
namespace {

using namespace support;
using testing::HasSubstr;

struct Ending {
    int status;
    std::string output;
};

/// Runs the program through the shell, with `folder` as the user's data folder.
Ending run(const TemporaryFolder& folder, const std::string& words) {
    const std::string output = folder.path() / "output";
    // The redirections stand before `words`, so that a case can add its own after them: ">&-"
    // closes standard output, while errors still reach the file. `words` is left unquoted for the
    // shell to split. A program that keeps running instead of failing is ended by timeout after 30
    // seconds, with status 124.
    const std::string command = "XDG_DATA_HOME='" + folder.path().string() + "' timeout 30 '" +
                                ServerProcess::program() + "' >'" + output + "' 2>&1 " + words;
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), readFile(output)};
}

TEST(Program, ABadCommandLineOrABusyPlaceGetsOneLine) {
    const TemporaryFolder folder;
    // Holds the port and the locked data folder that the last two cases run into, so it must live
    // until the loop is over.
    const ServerProcess running;
    const struct {
        std::string words;
        int status;
        const char* text;
    } cases[] = {
        {"--version", 0, "tessaro-server 1."},
        {"--frobnicate", 2, "unknown option '--frobnicate'"},
        {"--port", 2, "--port needs"},
        {"--port 65536", 2, "--port needs"},
        {"--listen everywhere", 2, "--listen needs"},
        {"--turn-seconds 5,0", 2, "--turn-seconds needs"},
        {"--starting-coins -1", 2, "--starting-coins needs"},
        {"--upload-megabytes 0", 2, "--upload-megabytes needs"},
        {"--guests 0", 2, "--guests needs"},
        {"--port 0 --data-dir '" + running.dataFolder().string() + "'", 1, "locked"},
        {"--port " + std::to_string(running.port()) + " >&-", 1, "cannot listen on 127.0.0.1:"},
    };
    for (const auto& [words, status, text] : cases) {
        const Ending ending = run(folder, words);
        EXPECT_EQ(ending.status, status) << words;
        EXPECT_THAT(ending.output, HasSubstr(text));
        EXPECT_EQ(std::ranges::count(ending.output, '\n'), 1) << words;
    }
    // Runs without --data-dir fall back on XDG_DATA_HOME, which run() points at `folder`.
    EXPECT_TRUE(exists(folder.path() / "tessaro-server/tessaro.db"));
    EXPECT_THAT(run(folder, "--help").output, HasSubstr("--turn-seconds RANKED,ADRENALINE"));
}

TEST(Program, StopsCleanlyOnEitherSignalWithLinksOpen) {
    for (const int signal : {SIGINT, SIGTERM}) {
        ServerProcess server;
        // One link sends nothing and the other stops inside its request line; the stop must still
        // end with status 0.
        const RawConnection silent(server.port());
        const RawConnection halfway(server.port());
        halfway.write("GET /con");
        WireClient client(server.port());
        client.sendToModule("userModule", "createAccountFromFacebook",
                            {"emailAddress|", "userName|anna", "password|1"});
        client.drain();
        EXPECT_EQ(server.stop(signal), 0) << server.log();

        server.restart();
        EXPECT_EQ(WireClient(server.port()).logIn("1", "1"), "SUCCESS") << "work under way is finished first";
    }
}

TEST(Program, AStartOnAFolderThatCannotBeWrittenNamesWhatAndWhy) {
    const TemporaryFolder folder;
    const std::filesystem::path& root = folder.path();
    writeFile(root / "plain", "");
    // A folder that bears the name of a database file cannot be opened as one, which gives EISDIR.
    create_directories(root / "database/tessaro.db");
    create_directories(root / "log/tessaro.db-wal");
    create_directories(root / "journal/tessaro.db-journal");
    // Root may write where the permissions say no, so each of these is out of reach for another reason.
    const struct {
        std::filesystem::path dataFolder, named;
        int reason;
    } cases[] = {
        {root / "plain/data", root / "plain/data", ENOTDIR},
        {root / "database", root / "database/tessaro.db", EISDIR},
        {root / "log", root / "log/tessaro.db-wal", EISDIR},
        {root / "journal", root / "journal/tessaro.db-journal", EISDIR},
    };
    for (const auto& [dataFolder, named, reason] : cases) {
        // Port 0 leaves the choice of port to the system, so a busy port cannot be the cause of
        // the failure.
        const Ending ending = run(folder, "--port 0 --data-dir '" + dataFolder.string() + "'");
        EXPECT_EQ(ending.status, 1) << ending.output;
        EXPECT_THAT(ending.output, HasSubstr(named.string()));
        EXPECT_THAT(ending.output, HasSubstr(std::generic_category().message(reason)));
        EXPECT_EQ(std::ranges::count(ending.output, '\n'), 1) << ending.output;
    }
}

}  // namespace
}  // namespace tessaro::server
