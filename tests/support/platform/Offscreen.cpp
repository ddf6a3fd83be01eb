#include "support/platform/Offscreen.h"

#include <cstdlib>

namespace support {

void runOffscreen() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
}

}  // namespace support
