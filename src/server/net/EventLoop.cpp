// All use of Asio and Beast is in this one file, since they are slow to compile.

#include "server/net/EventLoop.h"

#include "server/base/Crowd.h"
#include "server/base/Log.h"
#include "server/base/Secrets.h"
#include "server/net/Http.h"
#include "server/net/Link.h"
#include "server/net/NetLimits.h"
#include "server/net/OutputBudget.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace tessaro::server {

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using namespace std::chrono_literals;
using asio::ip::tcp;
using boost::system::error_code;
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<tcp, Executor>;

constexpr Duration FIRST_BYTE_TIMEOUT = 10s;
constexpr Duration HTTP_REQUEST_TIMEOUT = 60s;
constexpr Duration LINGER_TIME = 2s;
constexpr Duration ACCEPT_RETRY_DELAY = 100ms;

/// A turn of the loop gathers what its handlers write, to the database and to the network, and lets it go at its
/// end. Past this, it ends even if more is ready, so that the first answer of a busy turn does not wait long.
constexpr auto TURN_LENGTH = 2ms;

/// What is read in one go. It is small so that a talkative peer takes turns with the others.
constexpr std::size_t READ_SIZE = std::size_t{8} << 10;

/// The socket ends up closed whatever the system reports.
void closeSocket(Socket& socket) {
    error_code error;
    std::ignore = socket.close(error);
}

/// Where a peer is, as password checks group them: an IPv6 host by its /64 network, which one user often has whole.
std::string peerAddressOf(const Socket& socket) {
    error_code error;
    auto address = socket.remote_endpoint(error).address();
    if (error) {
        return {};
    }
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    if (address.is_v4()) {
        return address.to_string();
    }
    auto bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

class Stream;

/// What the connections write during a turn of the loop. It leaves at the end of the turn, once the database has kept
/// what the turn wrote there, so that nobody is told of a move that the end of the process could still undo.
class Outbox {
public:
    void hold(std::shared_ptr<Stream> stream) { _held.push_back(std::move(stream)); }

    /// Sends what was held, or else drops it together with the connections that it was for.
    void release(bool isKept);

private:
    std::vector<std::shared_ptr<Stream>> _held;
};

/// A socket with a queue of bytes to write. Its pending operations keep it alive.
class Stream : public std::enable_shared_from_this<Stream> {
public:
    Stream(Socket socket, const OutputBudget& output, Outbox& outbox)
        : _socket(std::move(socket)), _share(output, [this] { shut(); }), _outbox(outbox) {}
    virtual ~Stream() = default;

    /// Sends what the turn wrote, or else shuts the socket without it.
    void endTurn(bool isKept) {
        if (!isKept) {
            shut();
            return;
        }
        _ready += std::exchange(_held, {});
        if (!_isWriting) {
            flush();
        }
    }

protected:
    /// Reads once.
    void read() {
        _socket.async_read_some(asio::buffer(_chunk), [self = shared_from_this()](error_code error, std::size_t size) {
            if (error || !self->isOpen()) {
                self->shut();
            } else {
                self->onRead({self->_chunk.data(), size});
            }
        });
    }

    /// What is written during a turn of the loop leaves together at its end.
    void write(std::string_view bytes) {
        if (!isOpen()) {
            return;
        }
        if (_held.empty()) {
            _outbox.hold(shared_from_this());
        }
        _held += bytes;
        _share.resize(backlog());
    }

    void shut() {
        if (isOpen()) {
            closeSocket(_socket);
            _held = {};
            _ready = {};
            _share.resize(0);
            later([self = shared_from_this()] { self->onShut(); });
        }
    }

    [[nodiscard]] bool isOpen() const { return _socket.is_open(); }
    [[nodiscard]] std::string remoteAddress() const { return peerAddressOf(_socket); }
    [[nodiscard]] std::size_t backlog() const { return _held.size() + _ready.size() + _leaving.size(); }

private:
    virtual void onRead(std::string_view bytes) = 0;
    virtual void onWritten() {}
    virtual void onShut() {}

    void later(Task task) { asio::post(_socket.get_executor(), std::move(task)); }

    void flush() {
        if (_leaving.empty()) {
            _leaving = std::exchange(_ready, {});
        }
        if (_leaving.empty() || !isOpen()) {
            return;
        }
        _isWriting = true;
        _socket.async_write_some(asio::buffer(_leaving), [self = shared_from_this()](error_code error, size_t size) {
            self->_isWriting = false;
            self->_leaving.erase(0, size);
            if (self->isOpen()) {
                self->_share.resize(self->backlog());
            }
            if (error) {
                self->shut();
            } else if (!self->_leaving.empty() || !self->_ready.empty()) {
                self->flush();
            } else if (self->_held.empty()) {
                self->onWritten();
            }
        });
    }

    Socket _socket;
    std::array<char, READ_SIZE> _chunk{};

    /// What this turn has written, what earlier turns have let go of, and what is being written.
    std::string _held;
    std::string _ready;
    std::string _leaving;
    bool _isWriting = false;
    OutputBudget::Share _share;
    Outbox& _outbox;
};

void Outbox::release(bool isKept) {
    // The links that the turn acted for without answering are closed too, though nothing of theirs is held here.
    for (const auto& stream : std::exchange(_held, {})) {
        stream->endTurn(isKept);
    }
}

/// Frames that each end in a zero byte.
class SocketLink final : public Stream, public Link {
public:
    SocketLink(Socket socket, const OutputBudget& output, Outbox& outbox, LinkListener& listener)
        : Stream(std::move(socket), output, outbox), _listener(listener) {}

    void start() {
        _listener.linkOpened(std::static_pointer_cast<SocketLink>(shared_from_this()));
        read();
    }

    void send(std::string_view frame) override {
        if (isOpen() && backlog() > backlogLimit()) {
            logLine("cut off a link that left " + std::to_string(backlog()) + " bytes unread");
            shut();
        }
        write(frame);
        write(END_OF_FRAME);
    }

    void close() override { shut(); }
    const std::string& sessionID() const override { return _sessionID; }
    const std::string& peerAddress() const override { return _peerAddress; }

private:
    static constexpr std::string_view END_OF_FRAME{"\0", 1};

    void onRead(std::string_view bytes) override {
        while (isOpen()) {
            const auto end = bytes.find(END_OF_FRAME);
            _frame += bytes.substr(0, end);
            if (_frame.size() > MAXIMUM_FRAME_SIZE) {
                logLine("closed a link that sent a frame of more than " + std::to_string(MAXIMUM_FRAME_SIZE) +
                        " bytes");
                shut();
            } else if (end == std::string_view::npos) {
                read();
                return;
            } else {
                _listener.linkReceived(*this, std::exchange(_frame, {}));
                bytes.remove_prefix(end + 1);
            }
        }
    }

    void onShut() override { _listener.linkClosed(*this); }

    LinkListener& _listener;
    std::string _sessionID = randomToken();
    std::string _peerAddress = remoteAddress();
    std::string _frame;
};

/// Requests and their answers, one after the other.
class HttpConnection final : public Stream {
public:
    HttpConnection(Socket socket, const OutputBudget& output, Outbox& outbox, Scheduler& scheduler,
                   HttpHandler& handler, Crowd& unfinished, Crowd& idle)
        : Stream(std::move(socket), output, outbox),
          _scheduler(scheduler),
          _handler(handler),
          _unfinished(unfinished),
          _idleConnections(idle) {}

    void start() {
        auto& parser = _parser.emplace();
        parser.body_limit(HttpRequest::MAXIMUM_BODY_SIZE);
        shutAfter(HTTP_REQUEST_TIMEOUT);
        parse(parser);
    }

private:
    enum class Afterwards { NextRequest, Close, Discard };
    using Parser = http::request_parser<http::string_body>;

    void shutAfter(Duration delay) {
        _deadline = _scheduler.after(delay, [this] { shut(); });
    }

    void onRead(std::string_view bytes) override {
        if (_afterwards == Afterwards::Discard) {
            read();
            return;
        }
        _unparsed += bytes;
        // Reading starts only once a request has its parser.
        if (_parser) {
            parse(*_parser);
        }
    }

    void parse(Parser& parser) {
        if (!_unparsed.empty() && !_arriving) {
            arrive(0);
        }
        error_code error;
        while (!error && !_unparsed.empty() && !parser.is_done()) {
            const bool hadHeader = parser.is_header_done();
            _unparsed.erase(0, parser.put(asio::buffer(_unparsed), error));
            if (!error && !hadHeader && parser.is_header_done() && !admitBody(parser)) {
                return;
            }
        }
        if (error == http::error::body_limit || _unparsed.size() > Link::MAXIMUM_FRAME_SIZE) {
            refuse(HttpResponse::Status::TooLarge);
        } else if (error && error != http::error::need_more) {
            refuse(HttpResponse::Status::BadRequest);
        } else if (parser.is_done()) {
            dispatch(parser.get());
        } else {
            read();
        }
    }

    /// Holds a place among the requests still arriving, weighed by the body that is to come.
    void arrive(std::size_t bodySize) {
        _idle.reset();
        _arriving.reset();
        _arriving = _unfinished.enter(
            [this] {
                logLine("cut off an HTTP request that was still arriving, to make room");
                shut();
            },
            bodySize);
    }

    /// Checks the announced body against the route's own limit before any of it is read.
    bool admitBody(Parser& parser) {
        const auto& request = parser.get();
        // The limits hold for a length told in advance, and the app always tells it. A body sent in pieces is not
        // parsed at all: besides, the parser of some Boost versions asserts on a piece's header that comes split.
        if (request.count(http::field::transfer_encoding) > 0) {
            refuse(HttpResponse::Status::LengthRequired);
            return false;
        }
        const std::string_view target = request.target();
        const std::size_t limit = _handler.bodyLimit(request.method_string(), target.substr(0, target.find('?')));
        const auto announced = parser.content_length();
        if (announced && *announced > limit) {
            logLine("refused a body of " + std::to_string(*announced) + " bytes for " + std::string(target));
            refuse(HttpResponse::Status::TooLarge);
            return false;
        }
        parser.body_limit(limit);
        arrive(announced ? static_cast<std::size_t>(*announced) : limit);
        return isOpen();
    }

    void dispatch(http::request<http::string_body>& request) {
        _arriving.reset();
        const std::string_view target = request.target();
        _afterwards = request.keep_alive() ? Afterwards::NextRequest : Afterwards::Close;
        shutAfter(HTTP_REQUEST_TIMEOUT);
        _handler.handle({std::string(request.method_string()), std::string(target.substr(0, target.find('?'))),
                         std::string(request[http::field::content_type]), std::move(request.body()), remoteAddress()},
                        [this, self = shared_from_this()](const HttpResponse& response) { respond(response); });
    }

    // Closing while the peer still sends would reset the connection, and the answer could be lost with it.
    void refuse(HttpResponse::Status status) {
        _arriving.reset();
        _parser.emplace();
        _afterwards = Afterwards::Discard;
        respond({status, {}});
        shutAfter(LINGER_TIME);
        read();
    }

    void respond(const HttpResponse& response) {
        const auto code = static_cast<unsigned>(response.status);
        write("HTTP/1.1 " + std::to_string(code) + ' ' + std::string(http::obsolete_reason(http::int_to_status(code))) +
              "\r\nContent-Type: text/xml; charset=utf-8\r\nCache-Control: no-store\r\nContent-Length: " +
              std::to_string(response.body.size()) +
              "\r\nConnection: " + (_afterwards == Afterwards::NextRequest ? "keep-alive" : "close") + "\r\n\r\n");
        write(response.body);
    }

    void onWritten() override {
        if (_afterwards == Afterwards::NextRequest) {
            awaitNextRequest();
            start();
        } else if (_afterwards == Afterwards::Close) {
            shut();
        }
    }

    /// A connection kept open for further requests holds a place among the idle ones until the next request begins.
    void awaitNextRequest() {
        _idle = _idleConnections.enter([this] {
            logLine("closed an idle HTTP connection, to make room");
            shut();
        });
    }

    Scheduler& _scheduler;
    HttpHandler& _handler;
    Crowd& _unfinished;
    Crowd& _idleConnections;
    std::optional<Parser> _parser;
    std::string _unparsed;
    Afterwards _afterwards = Afterwards::NextRequest;
    Timer _deadline;
    Crowd::Place _arriving;
    Crowd::Place _idle;
};

/// Takes connections, and tells by its first byte which of the two protocols each one speaks.
class Listener {
public:
    Listener(Executor executor, const tcp::endpoint& endpoint, Scheduler& scheduler, Outbox& outbox,
             const EventLoop::Audience& audience, const NetLimits& limits)
        : _acceptor(executor, endpoint),
          _scheduler(scheduler),
          _outbox(outbox),
          _audience(audience),
          _arrivals(limits.guests),
          _idle(limits.idleConnections) {
        accept();
    }

    [[nodiscard]] std::string address() const {
        const auto endpoint = _acceptor.local_endpoint();
        const std::string host = endpoint.address().to_string();
        return (endpoint.address().is_v6() ? '[' + host + ']' : host) + ':' + std::to_string(endpoint.port());
    }

private:
    struct Arrival {
        Socket socket;
        char firstByte = 0;
        Timer deadline;
        Crowd::Place place;
    };

    void accept() {
        _acceptor.async_accept([this](error_code error, Socket socket) {
            if (error) {
                // Most likely the process is out of file descriptors, and trying again at once would only spin.
                _retry = _scheduler.after(ACCEPT_RETRY_DELAY, [this] { accept(); });
                return;
            }
            std::ignore = socket.set_option(tcp::no_delay(true), error);
            awaitFirstByte(std::make_shared<Arrival>(std::move(socket)));
            accept();
        });
    }

    void awaitFirstByte(const std::shared_ptr<Arrival>& arrival) {
        arrival->deadline = _scheduler.after(FIRST_BYTE_TIMEOUT, [&socket = arrival->socket] { closeSocket(socket); });
        arrival->place = _arrivals.enter([&socket = arrival->socket] {
            logLine("closed a silent connection, to make room");
            closeSocket(socket);
        });
        arrival->socket.async_receive(asio::buffer(&arrival->firstByte, 1), Socket::message_peek,
                                      [this, arrival](error_code error, std::size_t) {
                                          arrival->place.reset();
                                          if (!error && arrival->socket.is_open()) {
                                              serve(std::move(arrival->socket), arrival->firstByte);
                                          }
                                      });
    }

    void serve(Socket socket, char firstByte) {
        const bool startsLikeHttpMethod = firstByte >= 'A' && firstByte <= 'Z';
        if (startsLikeHttpMethod) {
            std::make_shared<HttpConnection>(std::move(socket), _audience.output, _outbox, _scheduler, _audience.web,
                                             _unfinishedRequests, _idle)
                ->start();
        } else {
            std::make_shared<SocketLink>(std::move(socket), _audience.output, _outbox, _audience.links)->start();
        }
    }

    asio::basic_socket_acceptor<tcp, Executor> _acceptor;
    Scheduler& _scheduler;
    Outbox& _outbox;
    EventLoop::Audience _audience;
    Timer _retry;

    /// Connections that have yet to send their first byte, and those kept open for their next request.
    Crowd _arrivals;
    Crowd _idle;
    Crowd _unfinishedRequests{NetLimits::UNFINISHED_REQUESTS, NetLimits::UNFINISHED_BODIES};
};

class AsioEventLoop final : public EventLoop {
public:
    explicit AsioEventLoop(const NetLimits& limits) : _limits(limits) {}

    WallTime now() const override { return std::chrono::floor<Duration>(std::chrono::system_clock::now()); }

    Timer after(Duration delay, Task task) override {
        auto timer = std::make_shared<SteadyTimer>(_context.get_executor(), delay);
        // A timer that has already expired cannot be cancelled, so its handle decides.
        timer->async_wait([handle = std::weak_ptr(timer), task = std::move(task)](error_code) {
            if (!handle.expired()) {
                task();
            }
        });
        return timer;
    }

    void inBackground(Task work, Task done) override { runOn(_worker, std::move(work), std::move(done)); }
    void inParallel(Task work, Task done) override { runOn(_parallel, std::move(work), std::move(done)); }

    std::string listen(const std::string& address, std::uint16_t port, const Audience& audience) override {
        try {
            const tcp::endpoint endpoint(asio::ip::make_address(address), port);
            _keepWrites = audience.keepWrites;
            return _listener.emplace(_context.get_executor(), endpoint, *this, _outbox, audience, _limits).address();
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error("cannot listen on " + address + ':' + std::to_string(port) + ": " +
                                     error.code().message());
        }
    }

    void runUntilSignalled() override {
        _signals.async_wait([this](error_code, int) {
            _worker.join();
            _parallel.join();
            asio::post(_context.get_executor(), Task([this] { _context.stop(); }));
        });
        try {
            while (!_context.stopped()) {
                runTurn();
            }
        } catch (...) {
            // The turn's connections close without its answers while the loop that their sockets need still stands.
            // What the jobs work on goes with the server as the throw unwinds it, so they end first.
            _outbox.release(false);
            _worker.join();
            _parallel.join();
            throw;
        }
    }

private:
    /// Runs the handlers that are ready, for a turn's length at most, then lets out what they wrote.
    void runTurn() {
        const auto end = std::chrono::steady_clock::now() + TURN_LENGTH;
        bool isBusy = runHandler([this] { return _context.run_one(); });
        while (isBusy && std::chrono::steady_clock::now() < end) {
            isBusy = runHandler([this] { return _context.poll_one(); });
        }
        _outbox.release(!_keepWrites || _keepWrites());
    }

    /// False if there was nothing to run.
    template <class Run>
    static bool runHandler(const Run& run) {
        try {
            return run() > 0;
        } catch (const std::exception& error) {
            logLine(error.what());
            return true;
        }
    }

    void runOn(asio::thread_pool& threads, Task work, Task done) {
        asio::post(threads, [this, work = std::move(work), done = std::move(done)]() mutable {
            work();
            asio::post(_context.get_executor(), std::move(done));
        });
    }

    using SteadyTimer =
        asio::basic_waitable_timer<std::chrono::steady_clock, asio::wait_traits<std::chrono::steady_clock>, Executor>;

    NetLimits _limits;
    std::function<bool()> _keepWrites;
    asio::io_context _context{1};

    /// The streams that it still holds close their sockets as it goes, and so it goes before the context.
    Outbox _outbox;
    asio::basic_signal_set<Executor> _signals{_context.get_executor(), SIGTERM, SIGINT};

    /// One thread, which keeps the jobs in order.
    asio::thread_pool _worker{1};

    /// Their number bounds the memory that password hashes take.
    asio::thread_pool _parallel{PARALLEL_JOBS};
    std::optional<Listener> _listener;
};

}  // namespace

std::unique_ptr<EventLoop> EventLoop::create(const NetLimits& limits) {
    return std::make_unique<AsioEventLoop>(limits);
}

}  // namespace tessaro::server
