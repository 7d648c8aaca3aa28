#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Every service that the game talks to, over HTTP and Socket.IO on one port, with its state in one SQLite file. The
/// game runs one in its own process; `quillhaven-server` runs one for several devices. See docs/server.md.
namespace server {

/// Called from the server's own threads.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

struct Options {
    /// Holds the database, the keys and the telemetry file. Made when missing.
    std::filesystem::path dataDir;
    /// The packed content. Empty: `../share/quillhaven/content` from the running program.
    std::filesystem::path contentDir;
    std::string address = "127.0.0.1";
    /// 0 takes a free port.
    std::uint16_t port = 0;
    /// Where clients reach the server. Empty: the address and port that it listens on.
    std::string publicUrl;
    WallClock clock = [] { return std::chrono::system_clock::now(); };
    /// How long a request may take to arrive.
    std::chrono::milliseconds patience = std::chrono::seconds(15);
    /// How long a connection may wait for its next request, or its first. The game asks again within a few seconds.
    std::chrono::milliseconds idleTime = std::chrono::seconds(5);
};

/// A newcomer starts the tutorial on the default base; the others start past it. `Armed` is the default base as the
/// tutorial's first five steps leave it (a Taleweaver, a Grumbol, a Hatch, a Figment Pool and a first pet), with the
/// child in the tutorial at its sixth step.
enum class BaseKind { Starter, Full, Newcomer, Armed };

struct NewPlayer {
    std::string username;
    std::string password;
    /// "1" to "5" or "6+".
    std::string grade = "3";
    BaseKind base = BaseKind::Starter;
    std::string classCode;
    /// May store the own base as a campaign level, with the game's developer tools.
    bool developer = false;
    /// From 1 to 7, the step of the tutorial at which a newcomer or an armed child starts. 0: the base's own, which
    /// is 1 for a newcomer and 6 for an armed child. Refused for the bases past the tutorial.
    int tutorialStep = 0;
};

struct NewClass {
    std::string nickname;
    /// Six letters or digits. Empty: one is invented.
    std::string code;
    int seats = 40;
    bool locked = false;
};

struct NewTeacher {
    std::string username;
    std::string password;
    /// The classes whose children the teacher may sign up.
    std::vector<std::string> classCodes;
};

enum class Addressees { Player, Class, Everyone };

/// A letter to the mailbox of one child, a class or everyone.
struct Letter {
    Addressees to = Addressees::Player;
    /// A username, or a class code.
    std::string addressee;
    std::string from = "Quillhaven";
    std::string title;
    std::string body;
    /// "Quillhaven", or "All" for every game.
    std::string game = "Quillhaven";
    /// The name of a reward of the reward table, or empty.
    std::string reward;
    /// The game claims the reward by itself.
    bool autoClaim = false;
};

/// Serves on threads of its own from construction to destruction. Every operation throws an exception with a message
/// fit for the user when it cannot be done: a port or folder in use, a full disk, a name that is taken.
class Server {
public:
    explicit Server(Options options);
    ~Server();

    std::uint16_t Port() const;
    /// The public address, ending in "/".
    const std::string& Url() const;
    /// The JSON text of the client's configuration: the address of every service, and the keys.
    std::string ClientConfiguration() const;

    void AddPlayer(const NewPlayer& player);
    /// Returns the class code.
    std::string AddClass(const NewClass& schoolClass);
    void AddTeacher(const NewTeacher& teacher);
    /// Deletes the account and everything that it holds.
    void RemovePlayer(const std::string& username);
    /// Mends a username; the player is told the new one at the next sign-in.
    void RenamePlayer(const std::string& username, const std::string& newName);
    void SetClassTutorial(const std::string& classCode, const std::string& variant);
    /// Whether the game offers to read texts aloud to the player. A child who has them read is not asked the survey.
    void SetReadAloud(const std::string& username, bool readAloud);
    /// Returns the number of children that it reached.
    int SendMail(const Letter& letter);
    /// The JSON text of the player's base as last saved.
    std::string StoredBase(const std::string& username);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// These work on a data folder whether or not a server is running on it.
void AddPlayer(const Options& options, const NewPlayer& player);
std::string AddClass(const Options& options, const NewClass& schoolClass);
void AddTeacher(const Options& options, const NewTeacher& teacher);
void RemovePlayer(const Options& options, const std::string& username);
void RenamePlayer(const Options& options, const std::string& username, const std::string& newName);
/// "default", "experimental" or "none", for the players of the class and the children who join it later.
void SetClassTutorial(const Options& options, const std::string& classCode, const std::string& variant);
void SetReadAloud(const Options& options, const std::string& username, bool readAloud);
int SendMail(const Options& options, const Letter& letter);

} // namespace server
