#include "platform/runtime/Application.h"

#include <QGuiApplication>
#include <QTimer>

#include <array>
#include <string>

namespace platform {

/// The command line is the program's own business, so Qt is shown none of it.
struct Application::Loop {
    std::string name = "tessaro";
    int argumentCount = 1;
    std::array<char*, 2> arguments{name.data(), nullptr};
    QGuiApplication application{argumentCount, arguments.data()};
};

Application::Application() {
    // Any other render loop would read the display tree from a second thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    _loop = std::make_unique<Loop>();
}

Application::~Application() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int Application::run() {
    return QGuiApplication::exec();
}

void Application::processEvents(std::chrono::milliseconds patience) {
    if (patience.count() > 0) {
        QTimer alarm;
        alarm.start(patience);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string_view Application::version() {
    return TESSARO_VERSION;
}

}  // namespace platform
