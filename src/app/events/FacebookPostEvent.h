/*
 * One class serves for the request and for both of its outcomes: the type tells them apart, and
 * everything after it defaults to empty or null, so an outcome can be built from the type alone.
 */
#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {
// A declaration is enough here, because the event only holds a shared pointer; code that looks
// into the picture needs the full type.
class Bitmap;
}

namespace tessaro {

/// Asks for a post on Facebook, and reports how it went.
class FacebookPostEvent final : public platform::Event {
public:
    using Type = platform::EventType<FacebookPostEvent>;

    static constexpr Type POST_TO_FACEBOOK{"postToFacebook"};
    static constexpr Type POST_COMPLETE{"postToFacebookComplete"};
    static constexpr Type POST_FAILED{"postToFacebookFailed"};

    explicit FacebookPostEvent(Type type, std::string_view message = {}, std::string_view description = {},
                               std::shared_ptr<const platform::Bitmap> imageAsBitmapData = nullptr,
                               std::optional<std::string> friendID = std::nullopt)
        : Event(type),
          message(message),
          description(description),
          imageAsBitmapData(std::move(imageAsBitmapData)),
          friendID(std::move(friendID)) {}

    std::string message;
    std::string description;

    /// Null for a post without a picture.
    std::shared_ptr<const platform::Bitmap> imageAsBitmapData;
    // No value and an empty string are different states; the default is no value.
    std::optional<std::string> friendID;
};

}  // namespace tessaro
