/*
 * Forks a child for work that must end by SIGKILL, which no process can catch, and reports any
 * other ending as a failed assertion.
 */
#include "support/common/DoomedProcess.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

void killThisProcess() {
    raise(SIGKILL);
}

void killAfterWriting(std::size_t byteCount) {
    // Left alone, SIGXFSZ would itself end the process, and runInDoomedProcess() accepts only
    // SIGKILL.
    std::signal(SIGXFSZ, [](int /*signal*/) { killThisProcess(); });
    const rlimit limit{byteCount, byteCount};
    setrlimit(RLIMIT_FSIZE, &limit);
}

testing::AssertionResult runInDoomedProcess(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == -1) {
        return testing::AssertionFailure() << "cannot fork";
    }
    if (child == 0) {
        work();
        // Skips the exit handlers and stream buffers that the child copied from its parent.
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return testing::AssertionFailure() << "lost the child process";
    }
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        return testing::AssertionFailure() << "the child process was not killed: status " << status;
    }
    return testing::AssertionSuccess();
}

}  // namespace support
