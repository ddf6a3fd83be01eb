/*
 * Checks how arguments, an INI file and the environment turn into settings, and how bad input is
 * reported. Each test hands an argument list to CommandLine::parse(), which returns an action with
 * its settings or throws a SettingsError. errorOf() turns that error into text, so that the
 * failures can be compared in a table.
 */
#include "app/settings/CommandLine.h"

#include "support/common/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tessaro {
namespace {

using testing::HasSubstr;

// An accepted list yields "no error", which contains none of the expected fragments, so input that
// should be refused cannot slip through. Exceptions of another type are not caught here and fail
// the test.
std::string errorOf(const std::vector<std::string>& arguments) {
    try {
        std::ignore = CommandLine::parse(arguments);
    } catch (const SettingsError& error) {
        return error.what();
    }
    return "no error";
}

TEST(CommandLine, DefaultsToTheLocalServerAndTheUsersDataFolder) {
    setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    const auto commandLine = CommandLine::parse({});
    // The environment belongs to the whole process, so the variable is removed as soon as the
    // parse has used it.
    unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(commandLine.action, CommandLine::Action::Play);
    EXPECT_EQ(commandLine.settings.webRoot(), "http://127.0.0.1:9110");
    EXPECT_EQ(commandLine.settings.dataFolder, "/somewhere/data/tessaro");
    // A value may follow an equals sign or stand as the next argument. An IPv6 host gets brackets
    // in the address, which keep its colons apart from the port.
    EXPECT_EQ(CommandLine::parse({"--data-dir=d", "--host", "::1", "--port=80"}).settings.webRoot(), "http://[::1]:80");
    EXPECT_EQ(CommandLine::parse({"--port", "0", "--help"}).action, CommandLine::Action::ShowHelp);
    EXPECT_EQ(CommandLine::parse({"--version"}).action, CommandLine::Action::ShowVersion);
}

TEST(CommandLine, OptionsWinOverTheFile) {
    const support::TemporaryFolder folder;
    const auto file = folder.path() / "tessaro.ini";
    support::writeFile(file, "[server]\nhost = game.example.com\nport = 1\n"
                             "[web]\nhost = https://web.example.com/\n"
                             "[app]\ndevice = iPhone5,2\n"
                             "[facebook]\ndesktop-id = 42\n");

    // Port 2 wins over the file's port 1 although --config comes later, so position does not
    // decide. The host has no option here and is taken from the file. The web host replaces server
    // host and port in webRoot() and loses its trailing slash.
    const auto settings =
        CommandLine::parse({"--port", "2", "--config", file, "--size", "480x800", "--data-dir", "d", "--debug"})
            .settings;
    EXPECT_EQ(settings.host, "game.example.com");
    EXPECT_EQ(settings.port, 2);
    EXPECT_EQ(settings.webRoot(), "https://web.example.com");
    EXPECT_EQ(settings.device, "iPhone5,2");
    EXPECT_EQ(settings.desktopFacebookID, "42");
    EXPECT_EQ(settings.size, (platform::PixelSize{480, 800}));
    EXPECT_TRUE(settings.debug);
}

TEST(CommandLine, NamesWhatIsWrong) {
    const support::TemporaryFolder folder;
    // Runs while the table below is being built, so each file exists before its arguments are
    // parsed.
    const auto fileWith = [&](const char* name, const char* text) {
        support::writeFile(folder.path() / name, text);
        return (folder.path() / name).string();
    };
    // The texts are fragments, because some messages also contain a path. 65536 is one above the
    // highest port, and 640x0 has the right form but an empty side. An unknown key is an error
    // too: "prot" is reported with its section as server/prot. A bad value from a file is reported
    // with the file's name instead of an option.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--colour"}, "--colour is not an option"},
        {{"--debug", "stray"}, "stray is not an option"},
        {{"-xy"}, "-xy is not an option"},
        {{"--port"}, "--port needs a value"},
        {{"--port", "65536"}, "--port must be a number"},
        {{"--port", "1.5"}, "--port must be a number"},
        {{"--host", ""}, "--host must be"},
        {{"--size", "640"}, "--size must be"},
        {{"--size", "640x0"}, "--size must be"},
        {{"--web-host", "file:///etc"}, "--web-host must be an http"},
        {{"--data-dir", fileWith("plain", "")}, "--data-dir must be a folder"},
        {{"--config", "/no/such.ini"}, "not a readable INI file"},
        {{"--config", fileWith("broken.ini", "[server\nport")}, "not a readable INI file"},
        {{"--config", fileWith("typo.ini", "[server]\nprot = 1\n")}, "server/prot in "},
        {{"--config", fileWith("port.ini", "[server]\nport = x\n")}, "port.ini must be a number"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_THAT(errorOf(arguments), HasSubstr(message));
    }
}

}  // namespace
}  // namespace tessaro
