#include "support/platform/Offscreen.h"

#include <cstdlib>

namespace support {

void runOffscreen() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    // A finger's moves are otherwise held back until the window draws its next frame, which the manual clock leaves
    // to the test.
    setenv("QML_NO_TOUCH_COMPRESSION", "1", 1);
}

}  // namespace support
