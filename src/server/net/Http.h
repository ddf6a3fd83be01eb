#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tessaro::server {

struct HttpRequest {
    /// What any route may take at the most. Each has its own limit below it.
    static constexpr std::size_t MAXIMUM_BODY_SIZE = std::size_t{8} << 20;

    std::string method;

    /// Without the query.
    std::string path;
    std::string contentType;
    std::string body;

    /// As `Link::peerAddress` has it.
    std::string peerAddress;
};

struct HttpResponse {
    enum class Status {
        Ok = 200,
        BadRequest = 400,
        NotFound = 404,
        LengthRequired = 411,
        TooLarge = 413,
        ServerError = 500,
        Busy = 503,
    };

    Status status = Status::Ok;

    /// XML, or nothing.
    std::string body;
};

/// Answers one request, at once or later. Letting go of it unused closes the connection.
using Responder = std::function<void(HttpResponse)>;

class HttpHandler {
public:
    virtual ~HttpHandler() = default;
    virtual void handle(HttpRequest request, Responder respond) = 0;

    /// The longest body that a request for this route may carry. A longer one is refused unread.
    [[nodiscard]] virtual std::size_t bodyLimit(std::string_view method, std::string_view path) const = 0;
};

}  // namespace tessaro::server
