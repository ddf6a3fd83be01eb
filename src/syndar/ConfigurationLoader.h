#pragma once

#include "platform/events/Owner.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/XmlElement.h"

#include <memory>
#include <string>
#include <string_view>

namespace syndar {

class Logger;
class Syndar;

/// Fetches a facade's configuration file, applies its settings, adds its connections and connects. Every failure is
/// logged and goes no further.
class ConfigurationLoader final : public platform::Owner {
public:
    explicit ConfigurationLoader(Syndar& syndar);

    /// Gives up a load that is still running, and never finishes from inside this call.
    void load(std::string_view url);

private:
    void readFile(const std::string& path);
    void failToRead(std::string_view error);
    void apply(std::string_view text);
    void applySettings(const platform::XmlElement& root);
    void addConnections(const platform::XmlElement& entry);

    Syndar& _syndar;
    Logger& _log;
    std::unique_ptr<platform::HttpCall> _call;
};

}  // namespace syndar
