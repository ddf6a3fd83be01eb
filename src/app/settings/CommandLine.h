#pragma once

#include "app/settings/Settings.h"
#include "app/settings/SettingsReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// What the program's arguments ask of it.
struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion };

    static constexpr std::string_view HELP = R"(Usage: tessaro [OPTION]...
Play Tessaro, the card game that crosses poker with a crossword.

  --host HOST      the game server (default: 127.0.0.1)
  --port NUMBER    its port (default: 9110)
  --web-host URL   the web host (default: the game server's host and port)
  --data-dir DIR   where games and settings are kept (default: $XDG_DATA_HOME/tessaro)
  --config FILE    an INI file of settings; the other options win over it
  --size WxH       the window's size (default: 640x960, or what fits the screen)
  --device TEXT    the device description, such as iPhone5,2
  --debug          write diagnostics to standard error
  --help           show this help
  --version        show the version
)";

    /// Reads the arguments after the program's name, and the INI file that they name. Throws `SettingsError`.
    [[nodiscard]] static CommandLine parse(std::vector<std::string> arguments);

    Action action = Action::Play;
    Settings settings;
};

}  // namespace tessaro
