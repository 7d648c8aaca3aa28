/*
 * Runs the built server program as a child process and watches it through its output, its HTTP
 * replies and the files it leaves. The fixture adds Ada to a fresh data folder; Serve then starts
 * the program, waits for its address line and only afterwards reads client.json and signs in. The
 * folder outlives each process, so a later Serve or a command-line run works on what an earlier
 * one stored. Kill signals and file size limits, sent to the program's process id, play the part
 * of crashes and full disks. The last two tests construct a Server inside the test process
 * instead.
 */
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

#include "ServerTest.h"
#include "server/store/DataFolder.h"

namespace server {
namespace {

/// `quillhaven-server`, with its output and its errors in one pipe.
class Program {
public:
    explicit Program(const std::string& arguments, const std::string& input = "") {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quillhaven-server";
        // The shell prints its own process id and then exec puts the program in its place under
        // that same id, so signals and limits sent to it reach the server and not a shell. The
        // arguments pass through the shell, so a value with spaces needs quotes of its own. The
        // input becomes standard input.
        output = popen(
            fmt::format("echo $$; exec '{}' {} 2>&1 <<END\n{}\nEND", program.string(), arguments, input).c_str(), "r");
        // Takes the id line off the pipe, so that the caller's first ReadLine gets the program's
        // own first line.
        id = std::stoi(ReadLine());
    }

    // After Wait there is nothing left to kill, and the system may have given the id to another
    // process. Otherwise the kill must come first, because Wait blocks until the program ends.
    ~Program() {
        if (!output) return;
        kill(id, SIGKILL);
        Wait();
    }

    // Blocks until a whole line or the end of the output, which gives an empty string. The line
    // keeps its newline, and one over 999 characters comes in pieces.
    std::string ReadLine() {
        std::array<char, 1000> line{};
        return fgets(line.data(), line.size(), output) ? line.data() : "";
    }

    // Gives the wait status of pclose, not a bare exit code: it is 0 only after a normal exit with
    // 0, and a death by signal is not 0. The exchange leaves null behind for the destructor, so
    // call this once at most.
    int Wait() { return pclose(std::exchange(output, nullptr)); }

    pid_t id;

private:
    FILE* output;
};

class ServerProgram : public ServerFolder {
protected:
    std::string Command(std::string_view words) const {
        return fmt::format("{} --data-dir '{}'", words, folder.string());
    }

    void SetUp() override { ASSERT_EQ(Program(Command("add-player --name Ada --grade 2"), Password).Wait(), 0); }

    Bot Serve(int port = 0) {
        // Emplacing first destroys the Program held before, which kills and reaps it, so a second
        // call is a restart. Port 0 lets the system pick a free port, which the Bot learns from
        // client.json.
        serving.emplace(Command(fmt::format("serve --port {}", port)));
        EXPECT_THAT(serving->ReadLine(), HasSubstr("Serving at http://127.0.0.1:"));
        Bot bot(ReadWholeFile(folder / "client.json"));
        EXPECT_EQ(bot.SignIn("Ada", Password).status, 200);
        return bot;
    }

    // Destroyed before the base fixture's members, so the server is dead by the time ServerFolder
    // is torn down.
    std::optional<Program> serving;
};

TEST_F(ServerProgram, EveryAcknowledgedSaveSurvivesSigkill) {
    std::atomic<int> acknowledged = 0;
    for (int round = 0; round < 5; ++round) {
        Bot ada = Serve();
        const Json base = ada.Get("scene/default");
        if (round > 0) {
            // The kill can fall between storing a save and answering it, so the stored number may
            // be one ahead of the count, but never behind it.
            EXPECT_THAT(base["xp"].get<int>() - acknowledged, testing::AnyOf(0, 1));
            EXPECT_EQ(base["gameClock"], base["xp"]) << "a save is stored whole or not at all";
        }
        const int enough = acknowledged + 20 + round;
        const std::jthread killer([&] {
            // The wait returns once the count is no longer the value seen, and the loop then reads
            // it afresh. Round 0 kills after 20 answers, round 1 after 21 more.
            for (int seen = acknowledged; seen < enough; seen = acknowledged) acknowledged.wait(seen);
            kill(serving->id, SIGKILL);
        });
        const auto save = [&](int n) { return ada.Save({{"xp", n}, {"gameClock", n}}).status == 200; };
        // The count rises only after a 200 reply, and then the killer is woken. The loop is meant
        // to end by the exception of a broken connection; a refused save would end it without one
        // and fail the test.
        EXPECT_ANY_THROW(for (; save(acknowledged + 1); acknowledged.notify_one())++ acknowledged);
        ASSERT_GE(acknowledged, enough);
    }
    serving.reset();
    SQLite::Database database(folder / Database::FileName, SQLite::OPEN_READWRITE);
    EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok");
}

TEST_F(ServerProgram, TheLogStaysShortUnderSteadyWriting) {
    Serve();
    // Several games that save without a pause, so that a copy of the log never finds it quiet.
    std::atomic<std::uintmax_t> longest = 0;
    std::vector<std::jthread> games;
    for (int game = 0; game < 3; ++game) {
        games.emplace_back([&, game] {
            Bot bot(ReadWholeFile(folder / "client.json"));
            ASSERT_EQ(bot.SignIn("Ada", Password).status, 200);
            // Three games with 400 saves of 20,000 bytes write some 24 MB of notes, so a log that
            // was never cut back would grow far past the 2 MB allowed below.
            const std::string note(20'000, static_cast<char>('a' + game));
            for (int i = 0; i < 400; ++i) {
                ASSERT_EQ(bot.Save({{"xp", i}, {"stringQueues", {{"note", note}}}}).status, 200);
                std::error_code missing;
                longest = std::max(longest.load(), std::filesystem::file_size(folder / "quillhaven.db-wal", missing));
            }
        });
    }
    // Destroying the threads joins them, so the value read next is final.
    games.clear();
    // The copy starts as soon as a commit leaves a megabyte in the log, however fast the games write.
    EXPECT_LT(longest, 2U << 20U);
}

TEST_F(ServerProgram, AFullDiskRefusesSavesClearlyAndLosesNothing) {
    Bot ada = Serve();
    ASSERT_EQ(ada.Save({{"xp", 1}}).status, 200);
    // The limit caps the size of any file the server writes, here at 262,144 bytes. Only the soft
    // limit is lowered, so it can be raised again. The kernel also sends SIGXFSZ at the limit,
    // which ends a process by default, so a 507 reply shows that the server lives through it too.
    rlimit limit{.rlim_cur = 256 * 1024, .rlim_max = RLIM_INFINITY};
    ASSERT_EQ(prlimit(serving->id, RLIMIT_FSIZE, &limit, nullptr), 0);

    const Json big{{"xp", 2}, {"stringQueues", {{"note", std::string(500'000, 'a')}}}};
    const Reply refused = ada.Save(big);
    EXPECT_EQ(refused.status, 507);
    EXPECT_THAT(refused.body, HasSubstr("disk is full"));
    EXPECT_EQ(ada.Get("scene/default")["xp"], 1);

    // The same process must accept the same document once there is room, without a restart.
    limit.rlim_cur = RLIM_INFINITY;
    prlimit(serving->id, RLIMIT_FSIZE, &limit, nullptr);
    EXPECT_EQ(ada.Save(big).status, 200);
}

TEST_F(ServerProgram, AFullDiskStillServesTheStoredBase) {
    Bot ada = Serve();
    ASSERT_EQ(ada.Save({{"xp", 3}}).status, 200);
    {
        // Her last visit was long ago, so that the load has its time to note.
        Database database(folder / Database::FileName);
        database.Transact([&] { database.Run("UPDATE players SET last_seen = 0"); });
    }
    // Not a byte may be written anywhere, so that even the note of the visit fails.
    rlimit limit{.rlim_cur = 1, .rlim_max = RLIM_INFINITY};
    ASSERT_EQ(prlimit(serving->id, RLIMIT_FSIZE, &limit, nullptr), 0);
    const Reply loaded = ada.AsPlayer("GET", "scene/default");
    ASSERT_EQ(loaded.status, 200) << loaded.body;
    EXPECT_EQ(loaded.Document()["xp"], 3);
    EXPECT_EQ(ada.Save({{"xp", 4}}).status, 507);
}

TEST_F(ServerProgram, TelemetryOnAFullDiskSaysSoAndLeavesNoHalfLine) {
    Bot ada = Serve();
    rlimit limit{.rlim_cur = 256 * 1024, .rlim_max = RLIM_INFINITY};
    ASSERT_EQ(prlimit(serving->id, RLIMIT_FSIZE, &limit, nullptr), 0);
    const std::string event = Json{{"padding", std::string(60000, 'a')}}.dump();
    int status = 200;
    // At about 60,000 bytes an event, four fit under 262,144 and the fifth would be cut off in the
    // middle, so ten tries are ample.
    for (int i = 0; i < 10 && status == 200; ++i) status = ada.Send("POST", "events/design", event).status;
    EXPECT_EQ(status, 507);
    std::ifstream lines(folder / "telemetry.jsonl");
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(Json::accept(line));

    limit.rlim_cur = RLIM_INFINITY;
    prlimit(serving->id, RLIMIT_FSIZE, &limit, nullptr);
    EXPECT_EQ(ada.Send("POST", "events/design", event).status, 200);
}

TEST_F(ServerProgram, AnUnchangedClientFileNeedNotBeWrittenToStart) {
    // The restart asks for the same port, because client.json names it and would otherwise have to
    // change.
    const std::uint16_t port = Serve().port;
    serving.reset();
    // Where the new copy would be written there is a folder, so that writing it fails as on a full disk.
    std::filesystem::create_directory(folder / "client.json.new");
    Bot ada = Serve(port);
    EXPECT_EQ(ada.Get("scene/default")["_id"], ada.sceneId);
}

TEST_F(ServerProgram, MistakesGetOneClearLine) {
    const Bot ada = Serve();
    // The port and address cases get another folder, so that the running server's hold on this one
    // cannot be what stops them.
    const std::string elsewhere = fmt::format(" --data-dir '{}'", (folder / "other").string());
    // The name "ada" clashes with Ada, so case does not tell names apart. The byte ff occurs
    // nowhere in UTF-8, and e2 82 is a three-byte character without its last byte.
    const std::pair<std::string, const char*> cases[] = {
        {Command("serve --port 0"), "Another server is already using"},
        {fmt::format("serve --port {}{}", ada.port, elsewhere), "Address already in use"},
        {"serve --port 0 --public-url school" + elsewhere, "must start with http"},
        {Command("add-player --name ada --grade 2"), "That username is taken"},
        {Command("add-player --name Ben --grade 9"), "The grade must be"},
        {Command("add-class --name Owls --code 12"), "six letters or digits"},
        {Command("add-class --name 'Owls \xff'"), "not UTF-8"},
        {Command("send-mail --to Ada --title 'Hi \xff'"), "not UTF-8"},
        {Command("send-mail --to Ada --title Hi --body 'Dear \xe2\x82'"), "not UTF-8"},
        {Command("set-tutorial --class BCDFGH --tutorial none"), "There is no such class"},
        {Command("set-tutorial --class BCDFGH --tutorial skip"), "skip not in"},
    };
    for (const auto& [arguments, message] : cases) {
        Program program(arguments, Password);
        EXPECT_THAT(program.ReadLine(), HasSubstr(message));
        EXPECT_NE(program.Wait(), 0);
    }
}

TEST_F(ServerProgram, PlayersCanBeAddedWhileItServesAndSessionsOutliveARestart) {
    Bot ben = Serve();
    Program addClass(Command("add-class --name Owls"));
    const std::string code = addClass.ReadLine().substr(0, 6);
    ASSERT_EQ(Program(Command("add-player --name Ben --grade 6+ --base full --class " + code), Password).Wait(), 0);
    ASSERT_EQ(ben.SignIn("Ben", Password).status, 200);
    // SIGTERM asks for an orderly end, which must give status 0, unlike the SIGKILL of the
    // destructor.
    kill(serving->id, SIGTERM);
    EXPECT_EQ(serving->Wait(), 0);

    Bot again = Serve();
    // Serve signed in as Ada, who has no class, so "Owls" can only come from Ben's token of before
    // the restart.
    again.token = ben.token;
    EXPECT_EQ(again.Get("player")["classNickname"], "Owls");
}

TEST_F(ServerProgram, AClassCanBeGivenATutorialThatItsChildrenAndLaterOnesAreTold) {
    Bot ada = Serve();
    Program addClass(Command("add-class --name Owls"));
    const std::string code = addClass.ReadLine().substr(0, 6);
    ASSERT_EQ(Program(Command("add-player --name Ben --grade 2 --base new --class " + code), Password).Wait(), 0);
    // From here the Bot called ada plays Ben, and further down Cy. Ben's open session must notice
    // a change of tutorial without signing in again.
    ASSERT_EQ(ada.SignIn("Ben", Password).status, 200);
    EXPECT_EQ(ada.Get("player")["tutorialStep"], 1);
    EXPECT_FALSE(ada.Get("remote-config").contains("no_tutorial")) << "the scripted tutorial, unless told otherwise";

    ASSERT_EQ(Program(Command("set-tutorial --class " + code + " --tutorial experimental")).Wait(), 0);
    EXPECT_EQ(ada.Get("remote-config")["no_tutorial"], "experimental");
    ASSERT_EQ(Program(Command("add-player --name Cy --grade 2 --base new --class " + code), Password).Wait(), 0);
    ASSERT_EQ(ada.SignIn("Cy", Password).status, 200);
    EXPECT_EQ(ada.Get("remote-config")["no_tutorial"], "experimental");

    ASSERT_EQ(Program(Command("set-tutorial --class " + code + " --tutorial default")).Wait(), 0);
    EXPECT_FALSE(ada.Get("remote-config").contains("no_tutorial"));
    ada.token = "JWT forged";
    EXPECT_FALSE(ada.Get("remote-config").contains("no_tutorial")) << "nobody in particular";
}

TEST_F(ServerFolder, EveryAddressStartsWithThePublicUrl) {
    const Server running({.dataDir = folder, .publicUrl = "https://school.example/game"});
    Wire wire(running.Port());
    // Connects to the real port by hand, because the public address in the configuration does not
    // lead to this server.
    wire.WriteRequest("GET", "version", "", {});
    const Json client = Json::parse(running.ClientConfiguration());
    EXPECT_FALSE(client.contains("beta"));
    for (const Json& document : {client, wire.ReadReply().Document()}) {
        EXPECT_THAT(document.dump(), AllOf(HasSubstr("https://school.example/game/"), Not(HasSubstr("http://"))));
    }
}

TEST_F(ServerFolder, FilesThatCannotBeTrustedAreLeftAlone) {
    const auto start = [&] { const Server running({.dataDir = folder}); };
    start();
    SQLite::Database(folder / Database::FileName, SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 99");
    EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(HasSubstr("newer version")));
    // The temporary stream is closed at the end of the statement, so the cut-off JSON is on disk
    // before the next start. The database still says version 99, so this message also shows that
    // the keys are read before that version is checked.
    std::ofstream(folder / "keys.json") << "{\"session\": ";
    EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(HasSubstr("keys.json is damaged")));
}

} // namespace
} // namespace server
