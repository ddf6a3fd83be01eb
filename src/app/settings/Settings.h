#pragma once

#include "platform/display/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tessaro {

/// What the program was started with: the command line, over the INI file, over harmless defaults.
struct Settings {
    /// The root of the publisher's web host, without a closing slash.
    [[nodiscard]] std::string webRoot() const;

    std::string host = "127.0.0.1";
    int port = 9110;
    /// Empty for plain HTTP on the game server's own host and port.
    std::string webHost;

    std::filesystem::path dataFolder;
    /// In logical pixels. None for the design size, or as much of it as the screen holds.
    std::optional<platform::PixelSize> size;
    /// The device description, in which the screen metrics look for model names.
    std::string device;
    bool debug = false;

    /// Where board pictures go. Empty for the folder "facebookImage/" of the web host.
    std::string uploadDir;
    std::string websiteURL = "https://www.example.com";
    std::string supportEmail = "support@example.com";

    std::string facebookAppID = "000000000000000";
    /// The player that a desktop signs in as. The server takes this id as that account's password too.
    std::string desktopFacebookID = "100000000000001";
    std::string desktopFacebookToken = "DesktopExampleToken0123456789DesktopExampleToken01234567"
                                       "DesktopExampleToken0123456789DesktopExampleToken01234567";

    std::string androidGCMSenderID = "000000000000";
    std::string flurryIOSUID = "EXAMPLEIOSKEY0000000";
    std::string flurryAndroidUID = "EXAMPLEANDROIDKEY000";
    std::string adMobPublisherCode = "example-advert-unit";
};

}  // namespace tessaro
