#pragma once

#include <atomic>
#include <cstdlib>

#include "bot/Bot.h"
#include "server/Server.h"
#include "server/store/Content.h"
#include "server/store/Database.h"

namespace server {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// A data folder that goes with the test.
class ServerFolder : public testing::Test {
protected:
    static constexpr const char* Password = "plum-jam-42";

    ~ServerFolder() override { std::filesystem::remove_all(folder); }

    /// Every row of every table, to show that a request stored nothing.
    std::string Dump() const {
        SQLite::Database database(folder / Database::FileName);
        SQLite::Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table'");
        std::string dump;
        while (tables.executeStep()) {
            SQLite::Statement rows(database, "SELECT * FROM " + tables.getColumn(0).getString());
            while (rows.executeStep()) {
                for (int i = 0; i < rows.getColumnCount(); ++i) dump += rows.getColumn(i).getString() + '\n';
            }
        }
        return dump;
    }

    std::filesystem::path folder = [] {
        std::string name = std::filesystem::temp_directory_path() / "quillhaven-server-XXXXXX";
        return std::string(mkdtemp(name.data()));
    }();
};

/// A running server on the real content, with Ada signed in. Its clock stands at noon on Wednesday 6 January 2027, in
/// a zone five hours behind Greenwich.
class ServerTest : public ServerFolder {
protected:
    ServerTest() {
        setenv("TZ", "EST5", 1);
        tzset();
    }

    void SetUp() override {
        running.emplace(options);
        ada.emplace(Join({"Ada", Password}));
    }

    /// A client at a computer of that loopback address.
    Bot Stranger(const std::string& address = "127.0.0.1") const {
        Bot bot(running->ClientConfiguration());
        bot.address = address;
        return bot;
    }

    Bot Join(const NewPlayer& player) {
        running->AddPlayer(player);
        Bot bot = Stranger();
        EXPECT_EQ(bot.SignIn(player.username, player.password).status, 200);
        return bot;
    }

    void Pass(std::chrono::seconds time) { now = now.load() + time; }

    std::atomic<std::chrono::sys_seconds> now{std::chrono::sys_days(2027y / 1 / 6) + 17h};
    Options options{.dataDir = folder, .clock = [this] { return now.load(); }};
    Content content{""};
    std::optional<Server> running;
    std::optional<Bot> ada;
};

} // namespace server
