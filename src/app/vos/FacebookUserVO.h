#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class StoredValue;
}

namespace tessaro {

/// The player's Facebook profile.
struct FacebookUserVO {
    /// Reads the reply object of the "/me" request.
    [[nodiscard]] static FacebookUserVO fromReply(const platform::StoredValue& reply);

    /// The address of any Facebook user's square profile picture.
    [[nodiscard]] static std::string avatarURLOf(std::string_view id);

    std::string firstName{};
    std::string lastName{};
    std::string username{};

    /// The full name.
    std::string preferedName{};
    std::string id{};
    std::string gender{};
    std::string avatarURL{};
    std::optional<std::string> accessToken{};

    /// Never empty.
    std::optional<std::string> email{};
};

}  // namespace tessaro
