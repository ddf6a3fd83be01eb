/*
 * Answers HTTP requests by route: the configuration document at once, picture uploads through a
 * background task, and frames through sessions kept by id. A hello opens a session and hands it to
 * the link listener; polls then go to the session, and batches bring the listener what was sent.
 * Sessions report back through two callbacks, one that removes them when they close and one that
 * notes that they sent frames. The noted ones wait for endTurn, which tells them whether the turn
 * was kept.
 */
#include "server/net/WebSite.h"

#include "server/base/Log.h"
#include "server/base/Text.h"
#include "server/net/HttpSession.h"
#include "server/storage/FileDrop.h"
#include "server/wire/Document.h"
#include "server/wire/Frame.h"

#include <utility>

namespace tessaro::server {

namespace {

using Status = HttpResponse::Status;

/// Each holds its picture in memory until it is written.
constexpr int MAXIMUM_UPLOADS_AT_ONCE = 4;

constexpr std::string_view STORE_LINK = "https://example.com/tessaro";

/// Room for the largest frame with every byte escaped.
constexpr std::size_t MAXIMUM_FORM_SIZE = 4 * Link::MAXIMUM_FRAME_SIZE;

constexpr std::string_view CONFIGURATION_ROUTE = "GET /config.php";
constexpr std::string_view UPLOAD_ROUTE = "POST /facebookImage/uploadImage.php";
constexpr std::string_view FRAMES_ROUTE = "POST /";

constexpr std::string_view MODE_HELLO = "d";
constexpr std::string_view MODE_POLL = "c";
constexpr std::string_view MODE_BATCH = "s";

// Maintenance is only announced here; the other routes go on being served.
std::string configuration(const std::optional<std::string>& maintenance) {
    Document document("config");
    document.root().field("serverStatus", maintenance ? "down" : "ok");
    if (maintenance) {
        document.root().field("serverStatusMessage", *maintenance);
    } else {
        document.root().field("iTunesLink", STORE_LINK);
    }
    return document.text();
}

/// The PNG file in an upload, less the line break that the app puts after it.
std::optional<std::string_view> pictureIn(const HttpRequest& upload) {
    constexpr std::string_view PNG_START = "\x89PNG\r\n\x1A\n";
    constexpr std::string_view PNG_END = "IEND\xAE\x42\x60\x82";
    const auto part = findFormPart(upload.contentType, upload.body, "filedata").value_or("");
    // The last match counts, since the same bytes may occur earlier in the picture's data. In a
    // part of 1002 bytes that ends in a line break of two, the match is at 992, and 992 + 8 = 1000
    // bytes are kept.
    const auto end = part.rfind(PNG_END);
    if (!part.starts_with(PNG_START) || end == std::string_view::npos) {
        return std::nullopt;
    }
    return part.substr(0, end + PNG_END.size());
}

}  // namespace

WebSite::WebSite(Scheduler& scheduler, LinkListener& links, const FileDrop& uploads, const OutputBudget& output,
                 std::optional<std::string> maintenance)
    : _scheduler(scheduler), _links(links), _uploads(uploads), _output(output), _maintenance(std::move(maintenance)) {}

void WebSite::handle(HttpRequest request, Responder respond) {
    const std::string route = request.method + ' ' + request.path;
    if (route == CONFIGURATION_ROUTE) {
        respond({.body = configuration(_maintenance)});
    } else if (route == UPLOAD_ROUTE) {
        storeUpload(std::move(request), std::move(respond));
    } else if (route != FRAMES_ROUTE) {
        respond({Status::NotFound});
    } else if (request.body.size() > MAXIMUM_FORM_SIZE) {
        respond({Status::TooLarge});
    } else {
        carryFrames(decodeForm(request.body), request.peerAddress, std::move(respond));
    }
}

// Must agree with the routes in handle: one that is not named here gets a limit of 0, so a new
// route that takes a body needs its own case.
std::size_t WebSite::bodyLimit(std::string_view method, std::string_view path) const {
    const std::string route = std::string(method) + ' ' + std::string(path);
    if (route == UPLOAD_ROUTE) {
        return HttpRequest::MAXIMUM_BODY_SIZE;
    }
    return route == FRAMES_ROUTE ? MAXIMUM_FORM_SIZE : 0;
}

void WebSite::storeUpload(HttpRequest request, Responder respond) {
    if (_uploadsUnderWay >= MAXIMUM_UPLOADS_AT_ONCE) {
        // Logged once per busy spell, which lasts until no upload is left, not just until a place
        // is free.
        if (!std::exchange(_hasLoggedBusyUploads, true)) {
            logLine("refusing uploads while " + std::to_string(MAXIMUM_UPLOADS_AT_ONCE) + " are under way");
        }
        respond({Status::Busy});
        return;
    }
    ++_uploadsUnderWay;
    const auto status = std::make_shared<Status>(Status::BadRequest);
    // The first function works in the background, so it touches only the file drop, its own
    // request and the shared status. The count and the flag change in the second.
    _scheduler.inBackground(
        [&uploads = _uploads, request = std::move(request), status] {
            if (const auto picture = pictureIn(request); !picture) {
                *status = Status::BadRequest;
            } else if (picture->size() > uploads.capacity()) {
                *status = Status::TooLarge;
            } else {
                *status = uploads.store(*picture) ? Status::Ok : Status::ServerError;
            }
        },
        [this, respond = std::move(respond), status] {
            if (--_uploadsUnderWay == 0) {
                _hasLoggedBusyUploads = false;
            }
            respond({*status});
        });
}

void WebSite::carryFrames(FormFields fields, const std::string& peerAddress, Responder respond) {
    const std::string& mode = fields["mode"];
    if (mode == MODE_HELLO) {
        respond({.body = openSession(fields["data"], peerAddress)});
        return;
    }
    const auto request = parseInteger<HttpSession::RequestID>(fields["rid"]);
    if (!request || (mode != MODE_POLL && mode != MODE_BATCH)) {
        respond({Status::BadRequest});
        return;
    }
    // A session that has closed but is still in the map is treated like an unknown one, and a
    // frame in the body says so.
    const auto found = _sessions.find(fields["sid"]);
    if (found == _sessions.end() || !found->second->isOpen()) {
        respond({.body = writeFrame(Hrx::SESSION_NOT_FOUND, {})});
        return;
    }
    HttpSession& session = *found->second;
    if (mode == MODE_POLL) {
        session.poll(*request, std::move(respond));
        return;
    }
    // A batch that is not admitted is dropped, yet gets the same empty answer.
    if (session.admitBatch(*request)) {
        _links.linkReceived(session, fields["data"]);
    }
    respond({});
}

void WebSite::endTurn(bool isKept) {
    // The list is emptied before the loop, so that a session noted meanwhile waits for the next
    // call instead of disturbing the iteration. It holds ids, not pointers, so that sessions
    // erased since are passed over.
    for (const std::string& id : std::exchange(_sentThisTurn, {})) {
        if (const auto found = _sessions.find(id); found != _sessions.end()) {
            found->second->endTurn(isKept);
        }
    }
}

std::string WebSite::openSession(std::string_view hello, const std::string& peerAddress) {
    const auto session = std::make_shared<HttpSession>(
        _scheduler, _output, peerAddress,
        [this](HttpSession& closed) {
            // The listener hears of it first, as erasing may destroy the session that `closed`
            // refers to.
            _links.linkClosed(closed);
            _sessions.erase(_sessions.find(closed.sessionID()));
        },
        [this](const HttpSession& sent) { _sentThisTurn.push_back(sent.sessionID()); });
    // The session must be in the map before the listener sees it, as closing it during the hello
    // erases it from there. The local pointer keeps it alive for takeFrames even then.
    _sessions.emplace(session->sessionID(), session);
    _links.linkOpened(session);
    _links.linkReceived(*session, hello);
    return session->takeFrames();
}

}  // namespace tessaro::server
