#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

namespace support {

/// Ends the calling process at once, as a power cut or the system's task killer would: nothing is flushed or tidied.
void killThisProcess();

/// From now on the kernel lets the calling process write only that many bytes into any one file, and the attempt to
/// write more kills it, so the kill lands in the middle of a save.
void killAfterWriting(std::size_t byteCount);

/// Runs `work` in a child process, which must be killed before it ends: the parent goes on with whatever the child
/// left behind on disk.
[[nodiscard]] testing::AssertionResult runInDoomedProcess(const std::function<void()>& work);

}  // namespace support
