/*
 * Declares an uploader that can have several pictures under way at once and holds on to each call
 * until it is answered.
 */
#pragma once

#include "app/services/IImageUploaderService.h"
#include "app/settings/Settings.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/Random.h"

#include <list>
#include <memory>
#include <string>

namespace tessaro {

/// Uploads a picture as a PNG file in a multipart form.
class ImageUploaderService final : public IImageUploaderService {
public:
    static constexpr std::string_view UPLOAD_IMAGE_PHP_FILE = "uploadImage.php";

    ImageUploaderService(platform::HttpClient& http, platform::Random& random, const Settings& settings)
        : _http(http), _random(random), _settings(settings) {}

    void uploadImage(const platform::Bitmap& bitmap, const std::string& tokenID, const std::string& message,
                     const std::string& friendTagID) override;

private:
    [[nodiscard]] std::string address() const;
    // Not const, because the first call fills `_boundary`.
    [[nodiscard]] const std::string& boundary();
    void send(const platform::HttpRequest& request);

    // The client, the random source and the settings are borrowed and must outlive this object.
    platform::HttpClient& _http;
    platform::Random& _random;
    const Settings& _settings;
    // Empty until the first upload, then unchanged.
    std::string _boundary;
    // One entry for each upload still waiting for its answer.
    std::list<std::unique_ptr<platform::HttpCall>> _uploads;
};

}  // namespace tessaro
