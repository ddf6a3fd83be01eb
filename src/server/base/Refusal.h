#pragma once

#include <stdexcept>

namespace tessaro::server {

/// A request that is turned down. Nothing has changed when it is thrown, and `what()` may be told to the player.
class Refusal : public std::runtime_error {
public:
    /// The numbers are the error codes of the wire. The app acts on 201, 202 and 204.
    enum class Reason {
        InvalidDetails = 100,
        NameTaken = 101,
        AddressTaken = 102,
        UserIDTaken = 103,

        NotLoggedIn = 200,
        TooFewCoins = 201,
        UnknownAddress = 202,
        OwnInvitation = 203,
        UnknownFriend = 204,
        UnknownMode = 205,
        UnknownGame = 206,
        NotAPlayer = 207,
        HostAway = 208,
    };

    Refusal(Reason reason, const char* explanation) : std::runtime_error(explanation), _reason(reason) {}

    [[nodiscard]] Reason reason() const { return _reason; }

private:
    Reason _reason;
};

}  // namespace tessaro::server
