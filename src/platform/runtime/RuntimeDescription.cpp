#include "platform/runtime/RuntimeDescription.h"

#include <QString>
#include <QSysInfo>

#include <fstream>
#include <unistd.h>

namespace platform {

RuntimeDescription describeRuntime() {
#ifdef NDEBUG
    constexpr bool IS_DEBUG_BUILD = false;
#else
    constexpr bool IS_DEBUG_BUILD = true;
#endif
    return {.name = "Qt",
            .version = QSysInfo::kernelType().toStdString() + ' ' + qVersion(),
            .hostKind = "Desktop",
            .isDebugBuild = IS_DEBUG_BUILD,
            .sandboxKind = "application"};
}

std::size_t memoryInUse() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace platform
