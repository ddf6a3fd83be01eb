#pragma once

#include "platform/events/Owner.h"
#include "platform/runtime/Scheduler.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// A GET, or with form fields or a body a POST. Only http and https addresses are served; certificates are checked.
struct HttpRequest {
    enum class Redirects { Follow, Refuse };

    std::string url;
    HttpFields headers;
    /// Sent as application/x-www-form-urlencoded.
    HttpFields form;
    /// Sent as it is, under the content type among the headers.
    std::string body;
    /// For the whole exchange. None waits for ever.
    std::optional<Milliseconds> timeout = std::chrono::seconds{15};
    Redirects redirects = Redirects::Follow;
};

struct HttpResponse {
    enum class Outcome {
        Success,
        /// The server answered, with a status outside 2xx or a body that is too long.
        BadAnswer,
        /// No whole answer came: no network, no such host, a refused or broken link, a bad certificate.
        Unreachable,
        TimedOut
    };

    Outcome outcome = Outcome::Success;
    std::string body;
    /// What went wrong, for the log.
    std::string error;
    /// The server answered with a redirect, which the request does not follow.
    bool isRefusedRedirect = false;
    /// The body was over `HttpClient::MAXIMUM_BODY_SIZE`.
    bool isTooLong = false;

    [[nodiscard]] bool succeeded() const { return outcome == Outcome::Success; }
};

/// An open request. Destroying it closes the request, and its callback never runs.
class HttpCall {
public:
    virtual ~HttpCall() = default;
};

/// Makes HTTP requests without blocking. It must outlive its calls.
class HttpClient {
public:
    static constexpr std::size_t MAXIMUM_BODY_SIZE = std::size_t{16} * 1024 * 1024;

    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Scheduler& scheduler);
    ~HttpClient();

    /// `done` runs once, from the event loop or a timer, unless `owner` or the result has ended. It may destroy both.
    [[nodiscard]] std::unique_ptr<HttpCall> send(const HttpRequest& request, const Owner* owner, Callback done);

private:
    struct Network;

    Scheduler& _scheduler;
    std::unique_ptr<Network> _network;
};

}  // namespace platform
