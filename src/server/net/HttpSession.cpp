/*
 * Gathers outgoing frames in one buffer until a poll or takeFrames() empties it. What a poll got
 * is kept for its repeats, and buffer and kept answer together are charged to the output budget,
 * which may end the session from inside account(). Answers to fresh polls and the closing callback
 * go through scheduler timers, so neither runs within the call that caused it.
 */
#include "server/net/HttpSession.h"

#include "server/base/Log.h"
#include "server/base/Secrets.h"
#include "server/wire/Frame.h"

#include <utility>

namespace tessaro::server {

namespace {

using namespace std::chrono_literals;

/// Short enough for the proxies between, which give up on a silent request.
constexpr Duration LONGEST_POLL = 20s;
constexpr std::size_t MAXIMUM_WAITING_POLLS = 4;

/// Each waiting poll holds a connection, and the links that have not logged in may hold only so many.
constexpr std::size_t MAXIMUM_WAITING_POLLS_BEFORE_LOGIN = 1;

}  // namespace

HttpSession::HttpSession(Scheduler& scheduler, const OutputBudget& output, std::string peerAddress,
                         std::function<void(HttpSession&)> onClosed, std::function<void(HttpSession&)> onSent)
    : _scheduler(scheduler),
      _onClosed(std::move(onClosed)),
      _onSent(std::move(onSent)),
      _sessionID(randomToken()),
      _peerAddress(std::move(peerAddress)),
      _share(output, [this] { cutOff(); }) {}

void HttpSession::send(std::string_view frame) {
    // Checked before the frame is added, so one frame may overshoot the limit and the next send()
    // ends the session.
    if (isOpen() && _frames.size() > backlogLimit()) {
        logLine("cut off an HTTP session that left " + std::to_string(_frames.size()) + " bytes unread");
        cutOff();
    }
    if (!isOpen()) {
        return;
    }
    // Not at once, so that the other frames of the same event go with this one.
    if (_frames.empty() && !_waitingPolls.empty()) {
        answerPollsAfter(0ms);
    }
    _frames += frame;
    account();
    if (!std::exchange(_isSentThisTurn, true)) {
        _onSent(*this);
    }
}

void HttpSession::close() {
    if (!isOpen()) {
        return;
    }
    // A poll that is waiting carries this frame out before the owner hears of the close. The
    // callback is copied because it may destroy the session, member and all.
    _frames += writeFrame(Hrx::SESSION_TERMINATED, {});
    account();
    _closing = _scheduler.after(0ms, [this, onClosed = _onClosed] {
        answerPolls();
        onClosed(*this);
    });
}

void HttpSession::endTurn(bool isKept) {
    _isSentThisTurn = false;
    if (!isKept) {
        cutOff();
    }
}

void HttpSession::cutOff() {
    // Emptied before close(), so that the closing frame is all that is left to fetch.
    _frames.clear();
    _lastAnswer.reset();
    _share.resize(0);
    close();
}

void HttpSession::account() {
    _share.resize(_frames.size() + (_lastAnswer ? _lastAnswer->size() : 0));
}

std::string HttpSession::takeFrames() {
    std::string frames = std::exchange(_frames, {});
    account();
    return frames;
}

bool HttpSession::admitBatch(RequestID request) {
    // Gaps are allowed, but after 7 a late 6 is refused. An empty _lastBatch compares below any
    // number, so the first batch passes.
    if (request <= _lastBatch) {
        return false;
    }
    _lastBatch = request;
    return true;
}

void HttpSession::poll(RequestID request, Responder respond) {
    // With 7 as the last poll, 6 gets an empty answer at once, 8 releases the waiting 7s
    // empty-handed, and another 7 gets the kept answer or joins the wait.
    if (request < _lastPoll) {
        respond({});
        return;
    }
    if (request > _lastPoll) {
        for (const auto& overtaken : std::exchange(_waitingPolls, {})) {
            overtaken({});
        }
        _lastPoll = request;
        _lastAnswer.reset();
        account();
        answerPollsAfter(_frames.empty() ? LONGEST_POLL : 0ms);
    }
    if (_lastAnswer) {
        respond({.body = *_lastAnswer});
        return;
    }
    // The oldest repeat gives way, and its connection closes with its responder.
    while (_waitingPolls.size() >= (isLoggedIn() ? MAXIMUM_WAITING_POLLS : MAXIMUM_WAITING_POLLS_BEFORE_LOGIN)) {
        _waitingPolls.pop_front();
    }
    _waitingPolls.push_back(std::move(respond));
}

void HttpSession::answerPollsAfter(Duration delay) {
    _answering = _scheduler.after(delay, [this] { answerPolls(); });
}

void HttpSession::answerPolls() {
    if (_waitingPolls.empty()) {
        return;
    }
    _lastAnswer = takeFrames();
    // The bytes only moved from buffer to kept answer, so the total is as before and sets off no
    // cut that would reset _lastAnswer.
    account();
    for (const auto& respond : std::exchange(_waitingPolls, {})) {
        respond({.body = *_lastAnswer});
    }
}

}  // namespace tessaro::server
