/*
 * Assembles the running server and carries out the operator's tasks, such as enrolling players and
 * sending mail. The members of Server work on the database of their own Parts; the free functions
 * of the same names open one from the data folder. Both kinds end in the same helpers, and their
 * changes to the database are made inside Transact. Passwords are hashed before the transaction
 * opens.
 */
#include "server/Server.h"

#include "server/Router.h"
#include "server/auth/Secrets.h"
#include "server/services/Services.h"
#include "server/store/Bases.h"
#include "server/store/Campaign.h"
#include "server/store/Mail.h"

namespace server {
namespace {

std::string PublicUrl(const Options& options, std::uint16_t port) {
    const std::string& url = options.publicUrl;
    if (url.empty()) {
        const bool isV6 = options.address.find(':') != std::string::npos;
        return fmt::format("http://{}:{}/", isV6 ? '[' + options.address + ']' : options.address, port);
    }
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw std::runtime_error("The public URL must start with http:// or https://.");
    }
    return url.ends_with('/') ? url : url + '/';
}

// Step 0 stands for the base's own start. For the bases past the tutorial that still yields
// FirstTutorialStep, which Enrol pairs with inTutorial = false; any other step is refused for
// them.
int FirstStep(const NewPlayer& player) {
    const bool inTutorial = player.base == BaseKind::Newcomer || player.base == BaseKind::Armed;
    if (player.tutorialStep == 0) return player.base == BaseKind::Armed ? ArmedTutorialStep : FirstTutorialStep;
    if (!inTutorial) throw std::runtime_error("Only a new or an armed player starts at a step of the tutorial.");
    if (player.tutorialStep < FirstTutorialStep || player.tutorialStep > LastTutorialStep)
        throw std::runtime_error(
            fmt::format("The tutorial's steps go from {} to {}.", FirstTutorialStep, LastTutorialStep));
    return player.tutorialStep;
}

void Enrol(Database& database, Content& content, const NewPlayer& player, Instant now) {
    const bool newcomer = player.base == BaseKind::Newcomer || player.base == BaseKind::Armed;
    // Built outside the transaction because hashing takes tens of milliseconds. A step out of
    // range also throws here, before anything is written.
    Enrolment enrolment{.username = player.username,
                        .passwordHash = HashPassword(CheckedPassword(player.password)),
                        .inTutorial = newcomer,
                        .tutorialStep = FirstStep(player)};
    // Indexed by BaseKind, so the order must follow the enum: Newcomer is 2 and picks
    // bases/default.json. A new kind needs its entry at the same position.
    const char* const bases[] = {"bases/starter.json", "bases/full.json", "bases/default.json", "bases/armed.json"};
    const Json& base = content.Document(bases[static_cast<int>(player.base)]);
    // The learner, account, achievements, welcome letter and developer mark share one transaction,
    // so that they stand or fall together.
    database.Transact([&] {
        enrolment.learnerId = CreateLearner(database, CheckedGrade(player.grade));
        if (!player.classCode.empty()) enrolment.classCode = LoadClass(database, player.classCode).code;
        const Account account = CreateAccount(database, enrolment, base, now);
        // Such a base is where the tutorial leaves a child, so the tutorial's achievements are behind them too. The
        // first five steps complete them all as well.
        if (player.base != BaseKind::Newcomer) CompleteTutorialAchievements(database, account.id, now);
        SendWelcome(database, content, enrolment.username, now);
        if (player.developer) database.SaveDocument(account.id, DeveloperDocument, true);
    });
}

std::string OpenClass(Database& database, const NewClass& schoolClass) {
    std::string code;
    database.Transact([&] { code = CreateClass(database, schoolClass); });
    return code;
}

void Enrol(Database& database, const NewTeacher& teacher) {
    // Hashed before the transaction opens, so the slow work does not prolong it.
    const std::string hash = HashPassword(CheckedPassword(teacher.password));
    database.Transact([&] { CreateTeacher(database, teacher.username, hash, teacher.classCodes); });
}

} // namespace

// Member order matters: the router refers to the backend and the listener serves the router, so
// the listener is built last and destroyed first, while both still exist.
struct Server::Parts {
    explicit Parts(const Options& options)
        : backend(options), listener(options.address, options.port, options.patience, options.idleTime) {
        // The URL is set between building the listener and serving: it needs the listener's real
        // port, and requests may read it as soon as Serve starts.
        backend.url = PublicUrl(options, listener.Port());
        listener.Serve(router);
    }

    // Runs before any member is destroyed, so the narrator is hushed while the listener and router
    // still exist.
    ~Parts() { backend.narrator.Hush(); }

    Backend backend;
    Router router{backend};
    Listener listener;
};

Server::Server(Options options) : parts(std::make_unique<Parts>(options)) {}

// Defined here because unique_ptr needs the complete Parts to delete it, and the header only
// declares that type.
Server::~Server() = default;

std::uint16_t Server::Port() const {
    return parts->listener.Port();
}

const std::string& Server::Url() const {
    return parts->backend.url;
}

std::string Server::ClientConfiguration() const {
    return DescribeClient(parts->backend).dump(2) + '\n';
}

void Server::AddPlayer(const NewPlayer& player) {
    Backend& backend = parts->backend;
    Enrol(backend.database, backend.content, player, backend.clock());
}

std::string Server::AddClass(const NewClass& schoolClass) {
    return OpenClass(parts->backend.database, schoolClass);
}

void Server::AddTeacher(const NewTeacher& teacher) {
    Enrol(parts->backend.database, teacher);
}

void Server::RemovePlayer(const std::string& username) {
    Database& database = parts->backend.database;
    database.Transact([&] { RemoveAccount(database, username); });
}

void Server::RenamePlayer(const std::string& username, const std::string& newName) {
    Database& database = parts->backend.database;
    database.Transact([&] { RenameAccount(database, username, newName); });
}

void Server::SetClassTutorial(const std::string& classCode, const std::string& variant) {
    Database& database = parts->backend.database;
    // The qualifier is needed: the member of the same name hides the free function.
    database.Transact([&] { server::SetClassTutorial(database, classCode, variant); });
}

void Server::SetReadAloud(const std::string& username, bool readAloud) {
    Database& database = parts->backend.database;
    database.Transact([&] { server::SetReadAloud(database, username, readAloud); });
}

int Server::SendMail(const Letter& letter) {
    Backend& backend = parts->backend;
    int reached = 0;
    backend.database.Transact(
        [&] { reached = SendLetter(backend.database, backend.content, letter, backend.clock()); });
    return reached;
}

// Lookup and load share one transaction, so both see the same state of the account.
std::string Server::StoredBase(const std::string& username) {
    Database& database = parts->backend.database;
    std::string text;
    database.Transact([&] {
        const auto account = FindAccountByName(database, username);
        if (!account) throw std::runtime_error("There is no such player.");
        text = LoadBaseText(database, *account, parts->backend.clock());
    });
    return text;
}

// Opens the database without building a Backend, so it takes no FolderLock and can work beside a
// running server. The free functions below do the same.
void AddPlayer(const Options& options, const NewPlayer& player) {
    Database database(options.dataDir / Database::FileName);
    Content content(options.contentDir);
    Enrol(database, content, player, options.clock());
}

std::string AddClass(const Options& options, const NewClass& schoolClass) {
    Database database(options.dataDir / Database::FileName);
    return OpenClass(database, schoolClass);
}

void AddTeacher(const Options& options, const NewTeacher& teacher) {
    Database database(options.dataDir / Database::FileName);
    Enrol(database, teacher);
}

void RemovePlayer(const Options& options, const std::string& username) {
    Database database(options.dataDir / Database::FileName);
    database.Transact([&] { RemoveAccount(database, username); });
}

void RenamePlayer(const Options& options, const std::string& username, const std::string& newName) {
    Database database(options.dataDir / Database::FileName);
    database.Transact([&] { RenameAccount(database, username, newName); });
}

void SetClassTutorial(const Options& options, const std::string& classCode, const std::string& variant) {
    Database database(options.dataDir / Database::FileName);
    database.Transact([&] { server::SetClassTutorial(database, classCode, variant); });
}

void SetReadAloud(const Options& options, const std::string& username, bool readAloud) {
    Database database(options.dataDir / Database::FileName);
    database.Transact([&] { server::SetReadAloud(database, username, readAloud); });
}

int SendMail(const Options& options, const Letter& letter) {
    Database database(options.dataDir / Database::FileName);
    Content content(options.contentDir);
    // Carries the count out of the lambda; it stays 0 until SendLetter returns.
    int reached = 0;
    database.Transact([&] { reached = SendLetter(database, content, letter, options.clock()); });
    return reached;
}

} // namespace server
