#pragma once

#include <chrono>
#include <memory>
#include <string_view>

namespace platform {

/// The process's event loop. Exactly one exists, from before the first window, socket or system timer until after the
/// last.
class Application {
public:
    Application();
    ~Application();

    /// Runs until the window is closed, and returns the exit status.
    static int run();

    /// Handles what is pending, after waiting up to `patience` for something to arrive.
    static void processEvents(std::chrono::milliseconds patience = {});

    /// The program's version, such as "1.0.0".
    [[nodiscard]] static std::string_view version();

private:
    struct Loop;

    std::unique_ptr<Loop> _loop;
};

}  // namespace platform
