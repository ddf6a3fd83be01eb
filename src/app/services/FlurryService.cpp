/*
 * Passes analytics calls to the device's extension, each through callExtension(), which drops them
 * before setup and keeps their exceptions from the caller.
 */
#include "app/services/FlurryService.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/Trace.h"

namespace tessaro {

void FlurryService::setUp(Session session) {
    // Set first, or callExtension() would skip the setup itself.
    _hasInited = true;
    callExtension([&] {
        _extension.setIOSKey(_settings.flurryIOSUID);
        _extension.setAndroidKey(_settings.flurryAndroidUID);
        _extension.setAppVersion(platform::Application::version());
        // Starts only after the keys and version have been handed over.
        if (session == Session::Start) {
            _extension.startSession();
        }
    });
}

void FlurryService::startSession() {
    callExtension([this] { _extension.startSession(); });
}

bool FlurryService::logEvent(std::string_view name, const std::vector<AnalyticsText>& pairs) {
    // Three texts throw, while four make two parameters. The check also applies before setup.
    if (pairs.size() % 2 != 0) {
        throw MismatchedPairsError();
    }
    platform::AnalyticsExtension::Parameters parameters;
    for (std::size_t key = 0; key < pairs.size(); key += 2) {
        // If a key occurs twice, its later value wins.
        parameters[pairs[key].text] = pairs[key + 1].text;
    }
    callExtension([&] { _extension.logEvent(name, parameters); });
    // Says that the pairs matched, not that the event was sent.
    return true;
}

void FlurryService::setUserID(const std::string& id) {
    callExtension([&] { _extension.setUserID(id); });
}

void FlurryService::callExtension(const std::function<void()>& calls) const {
    if (!_hasInited) {
        return;
    }
    try {
        calls();
    } catch (const std::exception& error) {
        platform::trace(std::string("Analytics failed: ") + error.what());
    }
}

}  // namespace tessaro
