#pragma once

#include "platform/runtime/HttpClient.h"
#include "syndar/connections/Connection.h"

#include <memory>
#include <string>

namespace syndar {

/// The fallback transport, over HTTP POST: one hello that opens the session, a long poll that is always open for the
/// server's messages, and one request at a time that carries the client's messages in batches.
class HTTPConnection final : public Connection {
public:
    static constexpr platform::Milliseconds DEFAULT_SEND_DELAY{200};
    /// The send delay that switches batching off.
    static constexpr platform::Milliseconds NO_SEND_DELAY{-1};
    static constexpr platform::Milliseconds DEFAULT_RETRY_DELAY{500};

    explicit HTTPConnection(std::string_view host = {}, int port = DEFAULT_PORT);

    void send(std::string_view data) override;
    [[nodiscard]] std::string toString() const override;
    void dispose() override;

    /// The least time between two outgoing requests. Throws `Error` unless it is positive or `NO_SEND_DELAY`.
    void setSendDelay(platform::Milliseconds delay);
    /// Keeps its last positive value while batching is off.
    [[nodiscard]] platform::Milliseconds getSendDelay() const { return _sendDelay; }
    /// How long a failed request waits before it is sent again. Throws `Error` if it is negative.
    void setRetryDelay(platform::Milliseconds delay);

private:
    struct Kind;

    /// The requests of one kind. At most one of them is open or waits for its retry.
    struct Channel {
        const Kind& kind;
        platform::HttpRequest lastRequest;
        std::unique_ptr<platform::HttpCall> call;
        platform::Timer retry;
        /// Never reset, so that no two requests of a connection share a number.
        int lastRequestID = 0;

        [[nodiscard]] bool isBusy() const { return call || retry.isActive(); }
    };

    static const Kind HELLO;
    static const Kind INCOMING;
    static const Kind OUTGOING;

    void open() override { beginHandshake(); }
    void transmitHelloMessage(const std::string& hello) override;
    void deactivateConnection() override;
    void closeRequests();

    void openLongPoll();
    void flush();
    void receive(const Channel& channel, const std::string& body);
    void deliverFrames(Attempt receiver, const std::string& body);
    void refuse(Attempt receiver, std::string_view complaint, const std::string& body);

    [[nodiscard]] platform::HttpFields sessionFields(Channel& channel);
    void request(Channel& channel, platform::HttpFields fields);
    void transmit(Channel& channel);
    void onResponse(Channel& channel, const platform::HttpResponse& response);
    void scheduleRetry(Channel& channel, const std::string& error);
    void logSetting(const auto&... pieces) const;

    Channel _hello{HELLO};
    Channel _incoming{INCOMING};
    Channel _outgoing{OUTGOING};
    std::string _messageQueue;
    /// Keeps what a listener of `SEND_DATA` sends behind the batch that it is being told of.
    bool _isAnnouncingBatch = false;
    platform::Timer _sendDelayTimer;
    platform::Milliseconds _sendDelay = DEFAULT_SEND_DELAY;
    bool _sendDelayTimerEnabled = true;
    platform::Milliseconds _retryDelay = DEFAULT_RETRY_DELAY;
};

}  // namespace syndar
