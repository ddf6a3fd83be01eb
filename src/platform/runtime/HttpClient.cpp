/*
 * Turns a request into a Qt network call and its reply into a single response. The reply is
 * wrapped in a call object that the sender of the request owns, and whichever comes first of
 * completion, an overlong body or the timeout ends it through finish. Ending drops the listeners
 * and the reply before the callback runs, so no second outcome can follow.
 */
#include "platform/runtime/HttpClient.h"

#include "platform/runtime/QtText.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

namespace platform {

struct HttpClient::Network : QNetworkAccessManager {};

namespace {

using Outcome = HttpResponse::Outcome;

QByteArray bytesOf(const std::string& text) {
    return QByteArray::fromStdString(text);
}

QByteArray encodeForm(const HttpFields& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields) {
        // Names and values are encoded before joining, so their own separators survive: q = "a b"
        // and n = "1&2" become q=a%20b&n=1%262.
        pairs.append(bytesOf(name).toPercentEncoding() + '=' + bytesOf(value).toPercentEncoding());
    }
    return pairs.join('&');
}

QNetworkRequest headOf(const HttpRequest& request) {
    // Qt would also serve local files; an empty address fails like any other that leads nowhere.
    const QUrl url(toQt(request.url));
    QNetworkRequest head(url.scheme() == u"http" || url.scheme() == u"https" ? url : QUrl());
    head.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.redirects == HttpRequest::Redirects::Follow
                                                                    ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                    : QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers) {
        head.setRawHeader(bytesOf(name), bytesOf(value));
    }
    return head;
}

QNetworkReply* start(QNetworkAccessManager& network, const HttpRequest& request) {
    QNetworkRequest head = headOf(request);
    // A body takes precedence: if form fields are set as well, they are not sent.
    if (!request.body.empty()) {
        return network.post(head, bytesOf(request.body));
    }
    if (!request.form.empty()) {
        head.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
        return network.post(head, encodeForm(request.form));
    }
    return network.get(head);
}

HttpResponse responseOf(QNetworkReply& reply) {
    // Without an HTTP answer the attribute converts to 0 and the error check below decides. The
    // status comes first because Qt reports an error for a 404 too: 404 / 100 is 4, so it is a
    // BadAnswer and not Unreachable. For 302 the quotient is 3, which also marks a refused
    // redirect.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && status / 100 != 2) {
        return {.outcome = Outcome::BadAnswer,
                .error = "HTTP status " + std::to_string(status),
                .isRefusedRedirect = status / 100 == 3};
    }
    if (reply.error() != QNetworkReply::NoError) {
        return {.outcome = Outcome::Unreachable, .error = reply.errorString().toStdString()};
    }
    return {.body = reply.readAll().toStdString()};
}

class OpenCall final : public HttpCall, public Owner {
public:
    OpenCall(QNetworkReply* reply, const Owner& owner, HttpClient::Callback done)
        : _reply(reply), _owner(owner), _done(std::move(done)) {
        // Queued handlers run from the event loop and not inside the reply's own signal. The
        // listener is their context object, so destroying it disconnects both and discards calls
        // still in the queue.
        const auto on = [this](auto signal, auto handler) {
            QObject::connect(_reply, signal, _listener.get(), handler, Qt::QueuedConnection);
        };
        on(&QNetworkReply::readyRead, [this] { refuseLongBody(); });
        on(&QNetworkReply::finished, [this] { finish(responseOf(*_reply)); });
    }

    ~OpenCall() override { close(); }

    void finish(const HttpResponse& response) {
        close();
        // The callback may destroy this object, so it runs from a local, through a temporary owner
        // reference, and no member is touched afterwards.
        const auto done = std::move(_done);
        OwnerRef(_owner).call(done, response);
    }

private:
    void refuseLongBody() {
        // Nothing is read before the end, so this is the length received so far. Exactly 16 MiB,
        // 16777216 bytes, still passes.
        if (_reply->bytesAvailable() > static_cast<qint64>(HttpClient::MAXIMUM_BODY_SIZE)) {
            finish({.outcome = Outcome::BadAnswer, .error = "The body is too long", .isTooLong = true});
        }
    }

    void close() {
        cancelCallbacks();
        // The listener goes first because abort makes the reply emit finished. A second close, as
        // from the destructor after finish, finds no reply left.
        _listener.reset();
        if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
            reply->abort();
            reply->deleteLater();
        }
    }

    QPointer<QNetworkReply> _reply;
    std::unique_ptr<QObject> _listener = std::make_unique<QObject>();
    OwnerRef _owner;
    HttpClient::Callback _done;
};

}  // namespace

HttpClient::HttpClient(Scheduler& scheduler) : _scheduler(scheduler) {}

HttpClient::~HttpClient() = default;

std::unique_ptr<HttpCall> HttpClient::send(const HttpRequest& request, const Owner* owner, Callback done) {
    if (!_network) {
        _network = std::make_unique<Network>();
    }
    auto call = std::make_unique<OpenCall>(start(*_network, request), *owner, std::move(done));
    if (request.timeout) {
        // The call is the timer's owner and close cancels its callbacks, which is why the lambda
        // can hold a plain pointer.
        _scheduler.after(*request.timeout, call.get(), [call = call.get()] {
            call->finish({.outcome = Outcome::TimedOut, .error = "No answer in time"});
        });
    }
    return call;
}

}  // namespace platform
