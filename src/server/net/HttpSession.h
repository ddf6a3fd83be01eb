#pragma once

#include "server/base/Scheduler.h"
#include "server/net/Http.h"
#include "server/net/Link.h"
#include "server/net/OutputBudget.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace tessaro::server {

/// A link made of HTTP requests: batches of frames come in, and a long poll takes frames out. Requests of each kind
/// are numbered, and a client that missed an answer sends the same number again.
class HttpSession final : public Link {
public:
    using RequestID = std::int64_t;

    /// `onClosed` is called some time after the session has closed, and may destroy it. `onSent` is called at the first
    /// frame that it is sent in each turn of the event loop. `peerAddress` is that of the request that opened it.
    HttpSession(Scheduler& scheduler, const OutputBudget& output, std::string peerAddress,
                std::function<void(HttpSession&)> onClosed, std::function<void(HttpSession&)> onSent);

    void send(std::string_view frame) override;
    void close() override;
    [[nodiscard]] const std::string& sessionID() const override { return _sessionID; }
    [[nodiscard]] const std::string& peerAddress() const override { return _peerAddress; }

    [[nodiscard]] bool isOpen() const { return !_closing; }

    /// Takes the frames that wait to be fetched.
    [[nodiscard]] std::string takeFrames();

    /// False for a batch that has been here before.
    [[nodiscard]] bool admitBatch(RequestID request);

    /// Answers once there are frames, or with none after a while. A repeated poll gets the same answer as the first.
    void poll(RequestID request, Responder respond);

    /// The frames of a turn whose writes the database lost tell of what never happened: the session ends without them.
    void endTurn(bool isKept);

private:
    void answerPollsAfter(Duration delay);
    void answerPolls();

    /// Ends the session and drops the frames that its client has left unread.
    void cutOff();
    void account();

    Scheduler& _scheduler;
    std::function<void(HttpSession&)> _onClosed;
    std::function<void(HttpSession&)> _onSent;
    bool _isSentThisTurn = false;
    std::string _sessionID;
    std::string _peerAddress;
    std::string _frames;
    std::optional<RequestID> _lastBatch;
    std::optional<RequestID> _lastPoll;

    /// Kept until the next poll shows that it has arrived. None while the last poll waits.
    std::optional<std::string> _lastAnswer;

    /// The last poll and its repeats. There is no telling which of them the client still listens to.
    std::deque<Responder> _waitingPolls;
    Timer _answering;
    Timer _closing;
    OutputBudget::Share _share;
};

}  // namespace tessaro::server
