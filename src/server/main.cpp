#include "server/Options.h"
#include "server/Server.h"
#include "server/base/Log.h"
#include "server/base/Secrets.h"
#include "server/net/EventLoop.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace tessaro::server;

constexpr int EXIT_BAD_USAGE = 2;

void printLine(std::string_view text) {
    std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stdout);
}

/// A reader that goes away must not end the server, and a closed stream's number must not go to a file or a socket.
void secureStandardStreams() {
    std::signal(SIGPIPE, SIG_IGN);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0) {
            open("/dev/null", O_RDWR);
        }
    }
}

/// Every link is a descriptor, and the soft limit that a shell hands down is often too few for a busy server. Returns
/// the limit in force.
std::size_t raiseDescriptorLimit() {
    constexpr std::size_t USUAL_LIMIT = 1024;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return USUAL_LIMIT;
    }
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            limit = raised;
        }
    }
    return limit.rlim_cur == RLIM_INFINITY ? std::numeric_limits<std::size_t>::max() : limit.rlim_cur;
}

/// Backlogs and request bodies are large and short-lived. Taken from the heap, their memory would stay with the
/// process once they are gone, and the bounds on them would not bound what the server holds.
void returnLargeBlocksAtOnce() {
    constexpr int LARGE_BLOCK = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

void serve(Options options) {
    umask(S_IRWXG | S_IRWXO);
    returnLargeBlocksAtOnce();
    // Those who have not logged in, connections that are still silent and those kept open between requests may
    // each take a quarter of the descriptors, so that even all three crowds together leave players their share.
    constexpr std::size_t SHARES = 4;
    const std::size_t share = std::max<std::size_t>(raiseDescriptorLimit() / SHARES, 1);
    options.net.guests = std::min(options.net.guests, share);
    options.net.idleConnections = std::min(options.net.idleConnections, share);
    const auto loop = EventLoop::create(options.net);
    Server server(options, *loop, makeChance(options.seed));
    server.gatherCommits();
    const auto keepWrites = [&server] { return server.commitGathered(); };
    printLine("listening on " +
              loop->listen(options.address, options.port, {server.links(), server.web(), server.output(), keepWrites}));
    const Timer leftOutLines = tellLeftOutLinesEachMinute(*loop);
    loop->runUntilSignalled();
    logLeftOutLines();
}

}  // namespace

int main(int count, char** words) {
    secureStandardStreams();
    try {
        const auto options = Options::parse(std::vector<std::string_view>(words + 1, words + count));
        if (options.action == Options::Action::Serve) {
            serve(options);
        } else {
            printLine(options.action == Options::Action::ShowHelp ? Options::help() : Options::version());
        }
        return EXIT_SUCCESS;
    } catch (const Options::Error& error) {
        logLastLine(error.what());
        return EXIT_BAD_USAGE;
    } catch (const std::exception& error) {
        logLastLine(error.what());
        return EXIT_FAILURE;
    }
}
