#pragma once

#include "platform/runtime/StoredValue.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The device's Facebook facility: the player's session, Graph requests and dialogs. Answers come later.
class FacebookExtension {
public:
    struct SessionAnswer {
        bool success = false;
        bool cancelled = false;
        std::string error;
    };

    using Parameters = std::map<std::string, std::string>;

    /// Gets the reply object; none when the request failed, and one with the key "error" when it was refused.
    using ReplyCallback = std::function<void(const StoredValue&)>;

    virtual ~FacebookExtension() = default;

    /// These two may throw.
    virtual void enableLogging() = 0;
    virtual void init(std::string_view appID) = 0;

    [[nodiscard]] virtual bool isSessionOpen() const = 0;
    [[nodiscard]] virtual std::string accessToken() const = 0;
    virtual void openSession(const std::vector<std::string>& permissions,
                             std::function<void(const SessionAnswer&)> done) = 0;

    /// Also forgets the stored token.
    virtual void closeSession() = 0;

    virtual void requestGraph(std::string_view path, const Parameters& parameters, std::string_view method,
                              ReplyCallback done) = 0;
    virtual void showDialog(std::string_view name, const Parameters& parameters, ReplyCallback done) = 0;
};

}  // namespace platform
