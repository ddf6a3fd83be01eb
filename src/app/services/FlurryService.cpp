#include "app/services/FlurryService.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/Trace.h"

namespace tessaro {

void FlurryService::setUp(Session session) {
    _hasInited = true;
    try {
        _extension.setIOSKey(_settings.flurryIOSUID);
        _extension.setAndroidKey(_settings.flurryAndroidUID);
        _extension.setAppVersion(platform::Application::version());
        if (session == Session::Start) {
            startSession();
        }
    } catch (const std::exception& error) {
        platform::trace(std::string("Analytics could not be set up: ") + error.what());
    }
}

void FlurryService::startSession() {
    if (_hasInited) {
        _extension.startSession();
    }
}

bool FlurryService::logEvent(std::string_view name, const std::vector<AnalyticsText>& pairs) {
    if (pairs.size() % 2 != 0) {
        throw MismatchedPairsError();
    }
    platform::AnalyticsExtension::Parameters parameters;
    for (std::size_t key = 0; key < pairs.size(); key += 2) {
        parameters[pairs[key].text] = pairs[key + 1].text;
    }
    if (_hasInited) {
        _extension.logEvent(name, parameters);
    }
    return true;
}

void FlurryService::setUserID(const std::string& id) {
    if (_hasInited) {
        _extension.setUserID(id);
    }
}

}  // namespace tessaro
