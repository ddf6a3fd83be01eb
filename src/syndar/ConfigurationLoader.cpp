/*
 * Loads an XML configuration from a path or a URL, applies its settings to the Syndar object and
 * builds its connections. load picks the way of reading by the scheme, and both ways end in apply
 * on success or failToRead on failure. apply goes in a fixed order: settings, then each connection
 * entry, then connect. A source that cannot be read, or text that cannot be parsed, is logged and
 * not reported to the caller of load.
 */
#include "syndar/ConfigurationLoader.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/PrivateFile.h"
#include "platform/runtime/Text.h"
#include "syndar/Errors.h"
#include "syndar/Syndar.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/connections/ConnectionMonitor.h"
#include "syndar/connections/ConnectionType.h"
#include "syndar/connections/HTTPConnection.h"
#include "syndar/logger/Logger.h"
#include "syndar/utils/XmlTagsToLowerCase.h"

namespace syndar {

using platform::Milliseconds;
using platform::XmlElement;

namespace {

// None, which leaves the current setting alone, if the element is missing, repeated or blank. Text
// that is there but yields no number gives zero milliseconds, which is then set.
std::optional<Milliseconds> durationSetting(const XmlElement& root, std::string_view name) {
    const auto elements = root.children(name);
    if (elements.size() != 1 || platform::trim(elements.front().text()).empty()) {
        return std::nullopt;
    }
    return Milliseconds(platform::readInt(elements.front().text()).value_or(0));
}

// A missing attribute gives none, an unreadable one 0. For a port this means -1 when it is left
// out, through the caller's value_or, and 0 when it is no number.
std::optional<int> numberAttribute(const XmlElement& entry, std::string_view name) {
    const auto value = entry.attribute(name);
    return value ? std::optional(platform::readLeadingInt(*value).value_or(0)) : std::nullopt;
}

}  // namespace

ConfigurationLoader::ConfigurationLoader(Syndar& syndar) : _syndar(syndar), _log(syndar.getLog()) {}

void ConfigurationLoader::load(std::string_view url) {
    _log.info("[SYNDAR] Loading config from ", url, ".");
    cancelCallbacks();
    _call.reset();

    constexpr std::string_view SCHEME_END = "://";
    // A url without a scheme end counts as a path and is used whole. The scheme is put in lower
    // case before it is compared, so FILE and file are the same.
    const auto schemeLength = url.find(SCHEME_END);
    const bool isPath = schemeLength == url.npos;
    const std::string scheme = isPath ? "file" : platform::toLower(url.substr(0, schemeLength));
    if (scheme == "file") {
        const std::string path(isPath ? url : url.substr(schemeLength + SCHEME_END.size()));
        // The read waits for the scheduler, by which time the view in url may have lost its text,
        // so the lambda holds its own copy of the path.
        _syndar.getScheduler().after({}, this, [this, path] { readFile(path); });
    } else if (scheme == "http" || scheme == "https") {
        _call = _syndar.getHttpClient().send({.url = std::string(url)}, this, [this](const auto& response) {
            if (response.succeeded()) {
                apply(response.body);
            } else {
                failToRead(response.error);
            }
        });
    } else {
        _log.fatal("[SYNDAR] Configuration file could not be loaded. Security error. Error message follows: \n",
                   "The scheme [", scheme, "] is not allowed.");
    }
}

void ConfigurationLoader::readFile(const std::string& path) {
    if (const auto text = platform::readWholeFile(path)) {
        apply(*text);
    } else {
        failToRead(concatenate("Cannot read [", path, "]."));
    }
}

void ConfigurationLoader::failToRead(std::string_view error) {
    _log.fatal("[SYNDAR] Configuration file could not be loaded due to IO error. Error message follows: \n", error);
}

void ConfigurationLoader::apply(std::string_view text) {
    _log.info("[SYNDAR] Configuration file loaded.");
    const XmlElement root = xmlTagsToLowerCase(XmlElement::parse(text));
    if (!root) {
        _log.error("[SYNDAR] Could not parse configuration file. Illegal XML encountered. Settings not loaded. "
                   "Error follows: ",
                   XmlElement::describeFault(text));
        return;
    }
    // Settings are applied even when the connections are missing, but connect is then not reached.
    applySettings(root);
    if (!root.child("connections")) {
        _log.error("[SYNDAR] No connections specified in Syndar configuration file.");
        return;
    }
    for (const auto& entry : root.child("connections").children()) {
        // The try stands inside the loop, so an entry that throws an Error costs only itself and
        // connect still follows.
        try {
            addConnections(entry);
        } catch (const Error&) {
            _log.error("[SYNDAR] Error parsing connection in Syndar configuration file: [", entry, "].");
        }
    }
    _syndar.connect();
}

void ConfigurationLoader::applySettings(const XmlElement& root) {
    _log.setLevel(platform::trim(root.child("loglevel").text()));
    ConnectionMonitor& monitor = _syndar.getConnectionMonitor();
    if (const auto frequency = durationSetting(root, "autoreconnectfrequency")) {
        monitor.setAutoReconnectFrequency(*frequency);
    }
    if (const auto timeout = durationSetting(root, "connectiontimeout")) {
        monitor.setConnectionTimeout(*timeout);
    }
    if (const auto frequency = durationSetting(root, "heartbeatfrequency")) {
        monitor.setHeartbeatFrequency(*frequency);
    }
    if (const auto timeout = durationSetting(root, "readytimeout")) {
        _syndar.getConnectionManager().setReadyTimeout(*timeout);
    }
}

void ConfigurationLoader::addConnections(const XmlElement& entry) {
    const auto build = [&](std::string_view type) {
        const auto sendDelay = numberAttribute(entry, "senddelay");
        _syndar.buildConnection(entry.attribute("host").value_or(""), numberAttribute(entry, "port").value_or(-1), type,
                                sendDelay ? Milliseconds(*sendDelay) : HTTPConnection::DEFAULT_SEND_DELAY);
    };
    // Kept beside the upper-case type because that is an empty string for a missing attribute as
    // well. A missing type builds both kinds for the same host and port, XMLSOCKET first.
    const auto typeAsWritten = entry.attribute("type");
    const std::string type = platform::toUpper(typeAsWritten.value_or(""));
    if (!typeAsWritten) {
        build(ConnectionType::XMLSOCKET);
        build(ConnectionType::HTTP);
    } else if (type == ConnectionType::XMLSOCKET || type == ConnectionType::HTTP) {
        build(type);
    } else {
        _log.error("[SYNDAR] Unrecognized connection type in Syndar configuration file: [", type,
                   "]. Connection ignored.");
    }
}

}  // namespace syndar
