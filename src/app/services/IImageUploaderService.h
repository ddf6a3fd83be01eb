#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>

namespace platform {
class Bitmap;
}

namespace tessaro {

/// Posts a picture of the board to the publisher's web host. Each upload ends in one notice to all its listeners.
class IImageUploaderService : public platform::EventDispatcher {
public:
    static constexpr platform::EventType<platform::Event> COMPLETE{"imageUploadComplete"};
    static constexpr platform::EventType<platform::Event> FAILED{"imageUploadFailed"};

    /// Returns at once. `tokenID` is the Facebook access token; an empty `friendTagID` tags nobody.
    virtual void uploadImage(const platform::Bitmap& bitmap, const std::string& tokenID, const std::string& message,
                             const std::string& friendTagID) = 0;
};

}  // namespace tessaro
