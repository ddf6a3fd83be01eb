#include "support/platform/WaitUntil.h"

#include "platform/runtime/Application.h"

namespace support {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        platform::Application::processEvents(std::chrono::milliseconds{1});
    }
    return true;
}

}  // namespace support
