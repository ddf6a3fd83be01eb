#pragma once

#include "server/net/Forms.h"
#include "server/net/Http.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::server {

class FileDrop;
class HttpSession;
class LinkListener;
class OutputBudget;
class Scheduler;

/// Everything that is served over HTTP: the configuration document, the picture upload and the links that poll.
class WebSite final : public HttpHandler {
public:
    WebSite(Scheduler& scheduler, LinkListener& links, const FileDrop& uploads, const OutputBudget& output,
            std::optional<std::string> maintenance);

    void handle(HttpRequest request, Responder respond) override;
    [[nodiscard]] std::size_t bodyLimit(std::string_view method, std::string_view path) const override;

    /// At the end of each turn of the event loop. Unless what the turn wrote to the database was kept, the sessions
    /// that the turn sent frames to end without them.
    void endTurn(bool isKept);

private:
    void storeUpload(HttpRequest request, Responder respond);
    void carryFrames(FormFields fields, const std::string& peerAddress, Responder respond);

    /// Returns the answer to the hello.
    [[nodiscard]] std::string openSession(std::string_view hello, const std::string& peerAddress);

    Scheduler& _scheduler;
    LinkListener& _links;
    const FileDrop& _uploads;
    const OutputBudget& _output;
    std::optional<std::string> _maintenance;
    std::map<std::string, std::shared_ptr<HttpSession>> _sessions;
    std::vector<std::string> _sentThisTurn;
    int _uploadsUnderWay = 0;
    bool _hasLoggedBusyUploads = false;
};

}  // namespace tessaro::server
