/*
 * Runs a session over three channels, each with at most one request under way. `request` stores a
 * request in its channel and `transmit` sends it; `onResponse` then retries it, ends the link, or
 * passes the body to `receive`, which announces the frames and opens the next long poll. Outgoing
 * messages gather in one queue that `flush` empties batch by batch. Listeners may close or restart
 * the link during an announcement, so the code notes the current attempt beforehand and compares
 * it afterwards before it goes on.
 */
#include "syndar/connections/HTTPConnection.h"

#include "platform/runtime/Text.h"
#include "platform/runtime/Trace.h"
#include "syndar/Errors.h"
#include "syndar/Syndar.h"
#include "syndar/connections/ConnectionType.h"
#include "syndar/connections/HTTPRequestMode.h"
#include "syndar/hrx/Frame.h"
#include "syndar/hrx/LogForm.h"
#include "syndar/logger/Logger.h"

namespace syndar {

/// The mode of one kind of request, and what the log says of it.
struct HTTPConnection::Kind {
    std::string_view mode;
    // The texts follow the connection's own description in a log line, hence the leading blanks.
    // `failed` and `forbidden` are left open: the caller adds the delay or the error and closes
    // the sentence.
    std::string_view notSent;
    std::string_view failed;
    std::string_view notRetried;
    std::string_view forbidden;
    std::string_view retrying;
    std::string_view retryCancelled;
};

const HTTPConnection::Kind HTTPConnection::HELLO{
    .mode = HTTPRequestMode::DUAL,
    .notSent = " u65 (CLIENT_HELLO) not sent. No connection is in progress.",
    .failed = " u65 (CLIENT_HELLO) request failed.  Retrying in ",
    .notRetried = " u65 (CLIENT_HELLO) request failed. Connection is no longer in progress, so no retry scheduled.",
    .forbidden = " u65 (CLIENT_HELLO) request failed. Security error message follows: [",
    .retrying = " Retrying u65 (CLIENT_HELLO) request.",
    .retryCancelled = " Cancelling scheduled hello-request retry."};

const HTTPConnection::Kind HTTPConnection::INCOMING{
    .mode = HTTPRequestMode::TO_CLIENT,
    .notSent = " Not connected. Incoming HTTP request not sent.",
    .failed = " Incoming request failed. Retrying in ",
    .notRetried = " Incoming request failed. Connection is closed, so no retry scheduled.",
    .forbidden = " Request for server update failed. Security error message follows: [",
    .retrying = " Resending incoming request.",
    .retryCancelled = " Cancelling scheduled incoming-request retry."};

// Has to stand below `INCOMING`, whose text it borrows, because the statics of one source file are
// initialised in the order of their definitions.
const HTTPConnection::Kind HTTPConnection::OUTGOING{
    .mode = HTTPRequestMode::TO_SERVER,
    .notSent = " Not connected. Outgoing HTTP request not sent.",
    .failed = " Outgoing request failed. Retrying in ",
    .notRetried = " Outgoing request failed. Connection is closed, so no retry scheduled.",
    .forbidden = INCOMING.forbidden,
    .retrying = " Resending outgoing request.",
    .retryCancelled = " Cancelling scheduled outgoing-request retry."};

namespace {

std::string urlOf(const std::string& host, int port) {
    const bool isIPv6Literal = platform::contains(host, ":");
    return concatenate("http://", isIPv6Literal ? concatenate('[', host, ']') : host, ':', port);
}

std::string logFormOfAll(const std::vector<platform::XmlElement>& elements) {
    std::string text;
    for (const auto& element : elements) {
        text += logFormOf(element);
    }
    return text;
}

}  // namespace

HTTPConnection::HTTPConnection(std::string_view host, int port) : Connection(host, port, ConnectionType::HTTP) {
    addEventListener(ConnectionEvent::SESSION_TERMINATED, this,
                     [this] { endByServer("Server terminated session before READY state was achieved."); });
    addEventListener(ConnectionEvent::SESSION_NOT_FOUND, this, [this] {
        endByServer("Client attempted to reestablish an expired session or establish an unknown session.");
    });
}

void HTTPConnection::send(std::string_view data) {
    // Holds the connection until the end of the call, since a listener reached through `flush` may
    // let go of it.
    const auto alive = keepAlive();
    _messageQueue += data;
    flush();
}

std::string HTTPConnection::toString() const {
    return concatenate('[', describe(), ", send-delay: ", _sendDelay, ']');
}

void HTTPConnection::dispose() {
    Connection::dispose();
    closeRequests();
    platform::trace("[HTTP_CONNECTION] Disposal complete.");
}

void HTTPConnection::logSetting(const auto&... pieces) const {
    // The delays may be set before the connection is given its facade, and there is no log to
    // write to until then.
    if (hasSyndar()) {
        log().debug("[CONNECTION] ", *this, pieces...);
    }
}

void HTTPConnection::setSendDelay(platform::Milliseconds delay) {
    if (delay == NO_SEND_DELAY) {
        _sendDelayTimerEnabled = false;
        _sendDelayTimer.cancel();
        logSetting(" Send delay disabled.");
        // The cancelled timer would have sent what is queued, so it goes out now, unless a request
        // is still open; the answer to that one flushes the queue instead.
        flush();
    } else if (delay.count() > 0) {
        _sendDelayTimerEnabled = true;
        // A timer that is already running keeps its old delay; the new one counts from the next
        // batch. Zero is not accepted and ends in the exception below.
        if (std::exchange(_sendDelay, delay) != delay) {
            logSetting(" Send delay changed to: [", delay, "].");
        }
    } else {
        throw Error(concatenate("[CONNECTION]", *this, " Invalid send-delay specified: [", delay, "]."));
    }
}

void HTTPConnection::setRetryDelay(platform::Milliseconds delay) {
    if (delay.count() < 0) {
        throw Error(concatenate("[CONNECTION]", *this, " Invalid retry delay specified: [", delay, "]."));
    }
    if (std::exchange(_retryDelay, delay) != delay) {
        logSetting(" Retry delay set to: [", delay, "].");
    }
}

void HTTPConnection::transmitHelloMessage(const std::string& hello) {
    const Attempt sender = attempt();
    announce(ConnectionEvent::SEND_DATA, {.data = hello});
    // A listener may have ended this attempt or begun another, and the hello belongs only to the
    // attempt it was made for. It carries neither `rid` nor `sid`, as it is what opens the
    // session.
    if (attempt() == sender && hasSyndar()) {
        request(_hello, {{"data", hello}});
    }
}

void HTTPConnection::deactivateConnection() {
    beginDisconnection();
    log().debug("[CONNECTION]", *this, " Deactivating...");
    for (Channel* channel : {&_hello, &_incoming, &_outgoing}) {
        // `closeRequests` does not touch the retry timers, so they are cancelled here; otherwise a
        // channel would go on counting as busy and hold up the next session.
        if (channel->retry.isActive()) {
            log().debug("[CONNECTION] ", *this, channel->kind.retryCancelled);
            channel->retry.cancel();
        }
    }
    log().debug("[CONNECTION]", *this, " Closing all pending HTTP requests.");
    closeRequests();
    Connection::deactivateConnection();
}

void HTTPConnection::closeRequests() {
    for (Channel* channel : {&_hello, &_incoming, &_outgoing}) {
        // Frees the channel for the next session. Its request counter is left as it is.
        channel->call.reset();
        channel->lastRequest = {};
    }
    _sendDelayTimer.cancel();
    // Left in the queue, a stale turn or login would go out in the next session.
    _messageQueue.clear();
}

void HTTPConnection::openLongPoll() {
    request(_incoming, sessionFields(_incoming));
}

void HTTPConnection::flush() {
    // Whatever is held back here gets another chance: the answer to the open request and the end
    // of the send delay both call `flush` again. With a delay of 200 ms, a message at 0 ms leaves
    // at once, while those at 50 and 120 ms leave together at 200 ms, or when the first request is
    // answered, if that is later.
    if (_messageQueue.empty() || _outgoing.isBusy() || _sendDelayTimer.isActive() || _isAnnouncingBatch) {
        return;
    }
    const Attempt sender = attempt();
    // The queue is emptied before the announcement, so that messages sent by a listener start a
    // new batch instead of changing this one.
    std::string batch = std::exchange(_messageQueue, {});
    _isAnnouncingBatch = true;
    announce(ConnectionEvent::SEND_DATA, {.data = batch});
    _isAnnouncingBatch = false;
    // The batch is dropped with the link it was meant for.
    if (attempt() != sender || !hasSyndar()) {
        return;
    }
    auto fields = sessionFields(_outgoing);
    fields.emplace_back("data", std::move(batch));
    request(_outgoing, std::move(fields));
    if (_sendDelayTimerEnabled && isCurrent(sender)) {
        _sendDelayTimer = syndar().getScheduler().after(_sendDelay, this, [this] { flush(); });
    }
}

void HTTPConnection::receive(const Channel& channel, const std::string& body) {
    const Attempt receiver = attempt();
    announce(ConnectionEvent::RECEIVE_DATA, {.data = body});
    if (isCurrent(receiver)) {
        deliverFrames(receiver, body);
    } else if (&channel == &_hello && hasSyndar()) {
        log().error("[CONNECTION]", *this,
                    isActive() ? " Redundant u66 (SERVER_HELLO) received. Ignoring."
                               : " u66 (SERVER_HELLO) received, but client is not connected. Ignoring.");
    }
    // The poll is opened only after the frames have been handled, because `sessionFields` reads
    // the session ID at that moment. If the link has ended meanwhile without a new attempt,
    // `transmit` logs that and sends nothing.
    if (attempt() == receiver && hasSyndar()) {
        openLongPoll();
    }
}

void HTTPConnection::deliverFrames(Attempt receiver, const std::string& body) {
    // A body may hold several frames side by side, or none, whereas XML needs a single root, so
    // one is put around them. An empty body then gives an empty list and no complaint.
    const auto list = platform::XmlElement::parse(concatenate("<hrxlist>", body, "</hrxlist>"));
    if (!list) {
        refuse(receiver, "XML parsing failed: ", body);
        return;
    }
    const auto elements = list.children();
    const std::string strayText(platform::trim(list.text()));
    // One complaint serves the whole body, however many stray parts it has.
    bool isRefused = false;
    const auto refuseOnce = [&] {
        if (!std::exchange(isRefused, true)) {
            refuse(receiver, "Not HRX or malformed HRX: ", strayText + logFormOfAll(elements));
        }
    };
    if (!strayText.empty()) {
        refuseOnce();
    }
    for (const auto& element : elements) {
        if (!isFrame(element)) {
            // On a ready link the valid frames around a bad part are still delivered. Before that,
            // the complaint disconnects, and the check below skips the rest.
            refuseOnce();
        } else if (isCurrent(receiver)) {
            announce(ConnectionEvent::RECEIVE_HRX, {.hrx = element});
        }
    }
}

void HTTPConnection::refuse(Attempt receiver, std::string_view complaint, const std::string& body) {
    if (isCurrent(receiver)) {
        log().error("[HTTP_CONNECTION] Received an invalid message. ", complaint, body);
    }
    // Asked again, because a listener of the log may have ended the link. Only a link that is not
    // yet ready is given up for a bad message.
    if (isCurrent(receiver) && !isReady()) {
        disconnect();
    }
}

platform::HttpFields HTTPConnection::sessionFields(Channel& channel) {
    // Counts up first, so a channel's first request has number 1. A retry does not come through
    // here and repeats the number of the request that failed.
    return {{"rid", concatenate(++channel.lastRequestID)}, {"sid", syndar().getSessionID()}};
}

void HTTPConnection::request(Channel& channel, platform::HttpFields fields) {
    fields.emplace_back("mode", channel.kind.mode);
    // The ready timer and the connection monitor decide when the server has been silent for too long.
    channel.lastRequest = {.url = urlOf(getHost(), getPort()),
                           .form = std::move(fields),
                           .timeout = std::nullopt,
                           .redirects = platform::HttpRequest::Redirects::Refuse};
    transmit(channel);
}

void HTTPConnection::transmit(Channel& channel) {
    if (!isActive()) {
        log().debug("[CONNECTION] ", *this, channel.kind.notSent);
        return;
    }
    // The callback may hold the channel by reference because the channels are members and live as
    // long as the connection.
    channel.call = syndar().getHttpClient().send(
        channel.lastRequest, this, [this, &channel](const auto& response) { onResponse(channel, response); });
}

void HTTPConnection::onResponse(Channel& channel, const platform::HttpResponse& response) {
    // Has to come first: `flush` below would otherwise find the channel busy and send nothing.
    channel.call.reset();
    if (response.isTooLong) {
        // A retry would either fetch the same body for ever or go on without the messages in it.
        endByServer(response.error);
    } else if (response.outcome == platform::HttpResponse::Outcome::BadAnswer) {
        // An error status or a redirect is the server's answer, not a lost request. The same request would earn the
        // same answer for ever, and everything queued behind it would wait until a timer ended the link.
        log().error(*this, channel.kind.forbidden, response.error, "]. Disconnecting...");
        disconnect();
    } else if (!response.succeeded()) {
        scheduleRetry(channel, response.error);
    } else if (&channel == &_outgoing) {
        // The body is ignored here, as the server's messages arrive by the hello and the long
        // poll.
        flush();
    } else {
        receive(channel, response.body);
    }
}

void HTTPConnection::scheduleRetry(Channel& channel, const std::string& error) {
    const Attempt sender = attempt();
    // Armed before the error is logged, so that a listener of the log that closes the link also
    // cancels this timer. Until it fires the channel counts as busy, which keeps newer messages
    // behind the batch that failed. Each further failure leads here again, with no limit on the
    // number of tries.
    channel.retry = syndar().getScheduler().after(_retryDelay, this, [this, &channel] {
        transmit(channel);
        log().info("[CONNECTION]", *this, channel.kind.retrying);
    });
    log().error("[CONNECTION]", *this, channel.kind.failed, _retryDelay, "ms. IO error message follows: [", error,
                "].");
    // A listener of the log may have closed the link, and the retry with it.
    if (!isCurrent(sender) && hasSyndar()) {
        log().error("[CONNECTION]", *this, channel.kind.notRetried);
    }
}

}  // namespace syndar
