/*
 * Reads the command line and goes one of two ways: without a link it plays the game, with one it
 * hands the link to the game already running and ends. Errors thrown on either way reach the
 * handler around main, which prints one line and returns 1.
 */
#include "app/Game.h"
#include "core/Config.h"
#include "engine/platform/DeepLinks.h"
#include "engine/runtime/Application.h"
#include "engine/ui/HostWindow.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

void Play(const Game::Options& options) {
    Game game(options);
    // Qt ends after the window and before the game, whichever way the game ends.
    const struct EndQt {
        ~EndQt() { HostWindow::EndProcess(); }
    } endQt;
    HostWindow window({.renderer = Config::Get("renderer")});
    // Checked before the game starts, so that a second one on the same folder stops before its
    // splash.
    if (!DeepLinks::Listen()) throw std::runtime_error("the game is already running on this data folder");
    if (Config::Get("google") || Config::Get("apple") || Config::Get("clever")) DeepLinks::RegisterScheme("quillhaven");
    game.Start();
    window.Run();
}

void HandOver(const Game::Options& options, const std::string& link) {
    // A wrong argument is turned down before the data folder is opened.
    if (!link.starts_with("quillhaven:")) throw std::runtime_error("the only argument it takes is a quillhaven: link");
    Game::OpenDataFolder(options);
    if (!DeepLinks::HandOver(link)) throw std::runtime_error("no running game is waiting for this link");
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Quillhaven: read, and your world grows.");
    Game::Options options;
    std::string link;
    commandLine.add_option("--data-dir", options.dataFolder, "Where progress is kept (default: the XDG data folder)");
    commandLine.add_option("--config", options.configFile, "A server's client.json, in place of the embedded server");
    commandLine.add_option("link", link, "A link from a sign-on page, for the game that is running");
    commandLine.set_version_flag("--version", "Quillhaven " + Application::Version());
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& done) {
        // Help and version requests arrive here as exceptions and end with success. Real parse
        // errors are not CLI::Success and go on to the outer handler.
        return commandLine.exit(done);
    }
    link.empty() ? Play(options) : HandOver(options, link);
} catch (const std::exception& error) {
    std::cerr << "quillhaven: " << error.what() << '\n';
    return 1;
}
