/*
 * Fetches the server's configuration and turns the reply into a single MaintenanceEvent: no
 * connection, server running, down for maintenance, or a status it does not know.
 */
#include "app/services/ConfigLoaderService.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/MaintenanceEvent.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Trace.h"
#include "platform/runtime/XmlElement.h"

#include <functional>

namespace tessaro {

void ConfigLoaderService::loadConfig() {
    // A call that is still held is destroyed when the new one takes its place.
    _request = _http.send({.url = _settings.webRoot() + "/config.php"}, this,
                          std::bind_front(&ConfigLoaderService::onResponse, this));
}

void ConfigLoaderService::onResponse(const platform::HttpResponse& response) {
    // Cleared before anything is reported, so isLoading() is already false for whoever reacts.
    _request.reset();
    if (!response.succeeded()) {
        platform::trace("The configuration could not be fetched: " + response.error);
        report(MaintenanceEvent(MaintenanceEvent::NO_INTERNET));
        return;
    }

    const auto document = platform::XmlElement::parse(response.body);
    const auto textOf = [&](std::string_view name) { return std::string(platform::trim(document.child(name).text())); };
    const std::string status = textOf("serverStatus");
    if (status == "ok") {
        _hasLoadedConfig = true;
        // Set before the report, so the link is in place when SERVER_IS_OK goes out.
        TessaroCopyConstants::setStoreLink(textOf("iTunesLink"));
        report(MaintenanceEvent(MaintenanceEvent::SERVER_IS_OK));
    } else if (status == "down") {
        report(MaintenanceEvent(MaintenanceEvent::DOWN_FOR_MAINTENANCE, textOf("serverStatusMessage")));
    } else {
        // The match is exact after trimming, so " ok " passes but "OK" ends here.
        report(MaintenanceEvent(MaintenanceEvent::GENERIC_ERROR));
    }
}

}  // namespace tessaro
