// quillhaven-server: the game's services on their own, for several children or several devices.

#include <csignal>
#include <iostream>
#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "server/Server.h"
#include "server/store/DataFolder.h"

namespace {

/// A fixed port keeps the copies of client.json good across restarts.
constexpr std::uint16_t DefaultPort = 8472;

/// A copy that already says the same is left alone, so that a full disk does not keep the server from serving.
void WriteConfiguration(const std::filesystem::path& file, const std::string& text) {
    // With an error code the check does not throw; a file that cannot be looked up counts as
    // missing and is written.
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        try {
            if (server::ReadWholeFile(file) == text) return;
        } catch (const std::exception&) {
            // Then it is written afresh.
        }
    }
    // Outside the try block, so an exception from the write ends the command instead of being
    // swallowed.
    server::WritePrivateFile(file, text);
}

// Returns only after SIGINT or SIGTERM; the server is then destroyed with the other locals.
void Serve(const server::Options& options) {
    // These addresses mean every interface of this machine and are no use to another device as a
    // destination. It is only a warning: serving goes on.
    if ((options.address == "0.0.0.0" || options.address == "::") && options.publicUrl.empty()) {
        std::cerr << "Other devices will not find this server unless --public-url says where it is.\n";
    }
    // Blocked before the server's threads exist, so that only this one receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that starts them. A signal that comes during the
    // start stays pending until sigwait() takes it, so an early stop is not lost.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Built before the file is written, because the configuration text and the URL are asked of
    // the running server.
    const server::Server running(options);
    const std::filesystem::path configuration = options.dataDir / "client.json";
    WriteConfiguration(configuration, running.ClientConfiguration());
    std::cout << "Serving at " << running.Url() << "\nPlay with: quillhaven --config " << configuration.string()
              << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

std::string ReadPassword() {
    // Fails when stdin is a pipe or a file. Then there is no prompt and no setting to restore, and
    // the password is simply the first line.
    termios usual{};
    const bool isTerminal = tcgetattr(STDIN_FILENO, &usual) == 0;
    if (isTerminal) {
        termios silent = usual;
        // Typing is hidden, but the final line break still shows, so later output starts on its
        // own line. `usual` stays untouched for restoring.
        silent.c_lflag = (silent.c_lflag & ~ECHO) | ECHONL;
        tcsetattr(STDIN_FILENO, TCSANOW, &silent);
        // The prompt goes to stderr, which keeps stdout for results.
        std::cerr << "Password: ";
    }
    std::string password;
    std::getline(std::cin, password);
    if (isTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &usual);
    // getline() drops the line feed only: a line ending in CR LF would otherwise leave a carriage
    // return in the password. One is removed, and at the end of input the password is empty.
    if (password.ends_with('\r')) password.pop_back();
    return password;
}

// The option is bound to `options` by reference and filled during parsing, so `options` must live
// until then. The app owns the command that is returned.
CLI::App* AddCommand(CLI::App& app, const char* name, const char* description, server::Options& options) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("--data-dir", options.dataDir, "The folder of the database and the keys")->required();
    return command;
}

} // namespace

// The try block spans the whole body, so what a command throws ends as one line on stderr and exit
// code 1.
int main(int argc, char** argv) try {
    // A file-size limit is then reported like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // The options below write into these variables and the callbacks read them, so they have to
    // live until parsing is over. Defaults that the help shows must be set before
    // capture_default_str() is called.
    server::Options options{.port = DefaultPort};
    server::NewPlayer player;
    server::NewClass schoolClass;
    server::NewTeacher teacher;
    std::string newName;
    std::string base = "starter";

    CLI::App app("The services that Quillhaven talks to.", "quillhaven-server");
    // Exactly one command runs per call. That is why several commands can share `player` and
    // `schoolClass` as targets without disturbing each other.
    app.require_subcommand(1);

    CLI::App* serve = AddCommand(app, "serve", "Serve until stopped, and write client.json for the games", options);
    serve->add_option("--port", options.port, "0 takes a free one")->capture_default_str();
    serve->add_option("--listen", options.address, "The address to listen on")->capture_default_str();
    serve->add_option("--public-url", options.publicUrl, "Where the games reach this server");
    serve->callback([&] { Serve(options); });

    CLI::App* addPlayer = AddCommand(app, "add-player", "Add a player; the password is read from stdin", options);
    addPlayer->add_option("--name", player.username, "The username")->required();
    addPlayer->add_option("--grade", player.grade, "1 to 5, or 6+")->required();
    addPlayer->add_option("--base", base)
        ->check(CLI::IsMember({"starter", "full", "new", "armed"}))
        ->capture_default_str();
    addPlayer
        ->add_option("--tutorial-step", player.tutorialStep, "For a new or armed player: where the tutorial starts")
        ->check(CLI::Range(1, 7));
    addPlayer->add_option("--class", player.classCode, "The code of the player's class");
    addPlayer->add_flag("--developer", player.developer, "May store the own base as a campaign level");
    // Runs after the options have been checked, so a mistyped one is reported before any password
    // is asked for.
    addPlayer->callback([&] {
        // The check on --base leaves four possible words, so only "starter" reaches the last
        // branch. "armed" fails the first two tests and matches the third.
        player.base = base == "full"    ? server::BaseKind::Full
                      : base == "new"   ? server::BaseKind::Newcomer
                      : base == "armed" ? server::BaseKind::Armed
                                        : server::BaseKind::Starter;
        player.password = ReadPassword();
        server::AddPlayer(options, player);
    });

    CLI::App* addClass = AddCommand(app, "add-class", "Add a class, and print its code", options);
    addClass->add_option("--name", schoolClass.nickname, "What the children call it")->required();
    addClass->add_option("--code", schoolClass.code, "Six letters or digits; invented when left out");
    addClass->add_option("--seats", schoolClass.seats)->check(CLI::NonNegativeNumber)->capture_default_str();
    addClass->add_flag("--locked", schoolClass.locked, "Children cannot join by themselves");
    // Only the code goes to stdout, so a script can take it as it is.
    addClass->callback([&] { std::cout << server::AddClass(options, schoolClass) << '\n'; });

    CLI::App* addTeacher =
        AddCommand(app, "add-teacher", "Add a teacher who signs up children; the password is read from stdin", options);
    addTeacher->add_option("--name", teacher.username, "What the teacher signs in with")->required();
    addTeacher->add_option("--class", teacher.classCodes, "The code of a class of theirs; may be repeated");
    addTeacher->callback([&] {
        teacher.password = ReadPassword();
        server::AddTeacher(options, teacher);
    });

    CLI::App* removePlayer =
        AddCommand(app, "remove-player", "Delete a player's account, with the base and all progress", options);
    removePlayer->add_option("--name", player.username, "The username")->required();
    removePlayer->callback([&] { server::RemovePlayer(options, player.username); });

    CLI::App* renamePlayer = AddCommand(app, "rename-player", "Give a player a new username", options);
    renamePlayer->add_option("--name", player.username, "The username")->required();
    renamePlayer->add_option("--to", newName, "The new username")->required();
    renamePlayer->callback([&] { server::RenamePlayer(options, player.username, newName); });

    std::string variant;
    CLI::App* setTutorial =
        AddCommand(app, "set-tutorial", "Choose the tutorial that the children of a class play", options);
    // Here the code picks an existing class, while in add-class the same variable holds the code
    // of the new one.
    setTutorial->add_option("--class", schoolClass.code, "The code of the class")->required();
    setTutorial->add_option("--tutorial", variant)
        ->required()
        ->check(CLI::IsMember({"default", "experimental", "none"}));
    setTutorial->callback([&] { server::SetClassTutorial(options, schoolClass.code, variant); });

    std::string readAloud;
    CLI::App* setReadAloud =
        AddCommand(app, "set-read-aloud", "Choose whether the game offers to read texts aloud to a player", options);
    setReadAloud->add_option("--name", player.username, "The username")->required();
    setReadAloud->add_option("--read-aloud", readAloud)->required()->check(CLI::IsMember({"on", "off"}));
    // The comparison is enough because the check admits only "on" and "off"; without it, a word
    // such as "yes" would count as off.
    setReadAloud->callback([&] { server::SetReadAloud(options, player.username, readAloud == "on"); });

    // Like the other targets, these are captured by reference and must stay in this scope, not in
    // a narrower one, because the callback runs at the parse near the end.
    server::Letter letter;
    std::string className;
    bool everyone = false;
    CLI::App* sendMail = AddCommand(app, "send-mail", "Send a letter to a player, a class or everyone", options);
    sendMail->add_option("--to", letter.addressee, "The player's username");
    sendMail->add_option("--class", className, "The code of a class");
    sendMail->add_flag("--everyone", everyone, "Every player of this server");
    sendMail->add_option("--title", letter.title, "What the mailbox lists")->required();
    sendMail->add_option("--body", letter.body, "The letter");
    sendMail->add_option("--from", letter.from)->capture_default_str();
    sendMail->add_option("--reward", letter.reward, "The name of a reward of the reward table, to be claimed once");
    sendMail->add_flag("--auto-claim", letter.autoClaim, "The game claims the reward by itself");
    sendMail->add_option("--game", letter.game)->check(CLI::IsMember({"Quillhaven", "All"}))->capture_default_str();
    sendMail->callback([&] {
        // Counts the ways of addressing that were given: --to with --everyone makes 1 + 0 + 1 = 2
        // and is refused, as is none at all with 0. An empty value counts as not given.
        const int ways = (letter.addressee.empty() ? 0 : 1) + (className.empty() ? 0 : 1) + (everyone ? 1 : 0);
        // This is one of the parser's own errors, thrown while it parses, so it is reported like a
        // mistyped option and does not reach the handler at the end.
        if (ways != 1) throw CLI::ValidationError("send-mail", "Give exactly one of --to, --class and --everyone.");
        if (!className.empty()) {
            // The addressee field carries the class code, and `to` tells how to read it. Nothing
            // is overwritten, since the count has ruled out --to. With --to alone, `to` keeps its
            // default.
            letter.to = server::Addressees::Class;
            letter.addressee = className;
        }
        if (everyone) letter.to = server::Addressees::Everyone;
        const int reached = server::SendMail(options, letter);
        std::cout << "Sent to " << reached << (reached == 1 ? " player.\n" : " players.\n");
    });

    // The callbacks run inside this macro. It handles the parser's own errors, and the request for
    // help, by returning their exit code; other exceptions pass through to the handler below.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quillhaven-server: " << error.what() << '\n';
    return 1;
}
