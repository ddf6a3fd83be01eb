/*
 * Posts a picture and its texts to a PHP script as one multipart form and announces the end of the
 * upload by an event. The fields, the encoded bitmap and the address are put together first, and
 * the finished request then goes to `send`, which keeps the call until its answer comes. The
 * boundary between the parts is drawn at random on first use and kept, because the request header
 * must name the same one that the body is built with.
 */
#include "app/services/ImageUploaderService.h"

#include "platform/display/Bitmap.h"
#include "platform/runtime/Trace.h"

namespace tessaro {

namespace {

constexpr std::size_t BOUNDARY_LENGTH = 32;
constexpr std::string_view BOUNDARY_LETTERS = "abcdefghijklmnopqrstuvwxy";

/// The form as the endpoint expects it, down to the second line break after the file and none at the very end.
std::string formBody(const std::string& boundary, const platform::HttpFields& fields, const std::string& png) {
    // Left open, without a line break, so that the file part can add its file name to the same
    // line before the headers end.
    const auto partHead = [&boundary](const std::string& name) {
        return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + '"';
    };
    const auto textPart = [&](const std::string& name, const std::string& value) {
        return partHead(name) + "\r\n\r\n" + value + "\r\n";
    };

    std::string body;
    for (const auto& [name, value] : fields) {
        body += textPart(name, value);
    }
    body += textPart("Filename", "imageBytes");
    body += partHead("filedata") + "; filename=\"imageBytes\"\r\nContent-Type: application/octet-stream\r\n\r\n";
    body += png + "\r\n\r\n";
    body += textPart("Upload", "Submit Query");
    return body + "--" + boundary + "--";
}

}  // namespace

void ImageUploaderService::uploadImage(const platform::Bitmap& bitmap, const std::string& tokenID,
                                       const std::string& message, const std::string& friendTagID) {
    platform::HttpFields fields{{"tokenID", tokenID}, {"message", message}};
    // Without a friend the part is left out of the form, not sent empty.
    if (!friendTagID.empty()) {
        fields.emplace_back("friendTagID", friendTagID);
    }
    send({
        .url = address(),
        .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary()}, {"Cache-Control", "no-cache"}},
        .body = formBody(boundary(), fields, bitmap.encodePng()),
    });
}

std::string ImageUploaderService::address() const {
    std::string folder = _settings.uploadDir.empty() ? _settings.webRoot() + "/facebookImage/" : _settings.uploadDir;
    // A folder set as "pics" and one set as "pics/" both give "pics/uploadImage.php".
    if (!folder.ends_with('/')) {
        folder += '/';
    }
    return folder.append(UPLOAD_IMAGE_PHP_FILE);
}

const std::string& ImageUploaderService::boundary() {
    // The first call draws 32 letters and later calls draw none, so both uses in `uploadImage` get
    // the same text.
    while (_boundary.size() < BOUNDARY_LENGTH) {
        _boundary += BOUNDARY_LETTERS[_random.below(BOUNDARY_LETTERS.size())];
    }
    return _boundary;
}

void ImageUploaderService::send(const platform::HttpRequest& request) {
    // Several uploads may run at once. Iterators of a list stay valid while other entries come and
    // go, so each answer can find and erase its own entry.
    const auto upload = _uploads.emplace(_uploads.end());
    *upload = _http.send(request, this, [this, upload](const platform::HttpResponse& response) {
        _uploads.erase(upload);
        if (!response.succeeded()) {
            platform::trace("The picture could not be uploaded: " + response.error);
        }
        dispatchEvent(platform::Event(response.succeeded() ? COMPLETE : FAILED));
    });
}

}  // namespace tessaro
