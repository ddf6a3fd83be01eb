/*
 * Turns the command line into one of three outcomes: help, version or a running game. Bad settings
 * end the program before any window or platform service is created.
 */
#include "app/Main.h"

#include "app/settings/CommandLine.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/LinkOpener.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SystemScheduler.h"
#include "platform/runtime/SystemSoundPlayer.h"
#include "platform/runtime/Trace.h"

#include <iostream>

namespace {

constexpr int EXIT_BAD_USAGE = 2;

int play(const tessaro::Settings& settings) {
    if (settings.debug) {
        platform::showDebugTraces();
    }
    // Locals are destroyed in reverse order, so the game goes first, then the stage, then the
    // services handed to it, and the application last. Keep this order of declaration.
    const platform::Application application;
    platform::SystemScheduler scheduler;
    platform::Random random;
    platform::SystemSoundPlayer sounds;
    platform::SystemLinkOpener links;
    // A size from the settings wins, but the screen is measured even then, because the argument of
    // `value_or` is evaluated first.
    platform::Stage stage(settings.size.value_or(tessaro::Main::windowSizeFor(platform::Stage::availableScreenSize())),
                          {scheduler, random, sounds, links}, "Tessaro");
    const tessaro::Main game(stage, {.settings = settings});
    return platform::Application::run();
}

}  // namespace

int main(int argc, char** argv) {
    using tessaro::CommandLine;

    CommandLine commandLine;
    try {
        // Skips `argv[0]`, the program's name.
        commandLine = CommandLine::parse({argv + 1, argv + argc});
    } catch (const tessaro::SettingsError& error) {
        std::cerr << "tessaro: " << error.what() << '\n';
        return EXIT_BAD_USAGE;
    }

    if (commandLine.action == CommandLine::Action::ShowHelp) {
        std::cout << CommandLine::HELP;
    } else if (commandLine.action == CommandLine::Action::ShowVersion) {
        std::cout << "tessaro " << platform::Application::version() << '\n';
    } else {
        return play(commandLine.settings);
    }
    return 0;
}
