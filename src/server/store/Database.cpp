#include "server/store/Database.h"

#include <condition_variable>

#include <sqlite3.h>

#include "server/store/DataFolder.h"

namespace server {
namespace {

// How long a statement waits for a lock that another connection holds before it fails as busy. The
// request connection and the copier both use it.
constexpr int BusyMilliseconds = 5000;
// The longest pause between two copies; a long log ends it early.
constexpr auto CheckpointInterval = std::chrono::milliseconds(250);
/// A megabyte, which the disk copies in a moment.
constexpr int LongLogPages = 256;

/// Entry n takes the schema from version n to n + 1. Append; never edit one that has been released.
constexpr std::array Migrations{R"(
    CREATE TABLE classes (
        code TEXT PRIMARY KEY, nickname TEXT NOT NULL, seats INTEGER NOT NULL, locked INTEGER NOT NULL);
    CREATE TABLE learners (
        id INTEGER PRIMARY KEY, grade TEXT NOT NULL,
        streak INTEGER NOT NULL DEFAULT 0, attempts INTEGER NOT NULL DEFAULT 0, correct INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE players (
        id TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE COLLATE NOCASE, password_hash TEXT NOT NULL,
        learner INTEGER NOT NULL UNIQUE REFERENCES learners, scene TEXT NOT NULL UNIQUE,
        class TEXT REFERENCES classes, parent_email TEXT NOT NULL, created INTEGER NOT NULL,
        tutorial_step INTEGER NOT NULL, tutorial_version INTEGER NOT NULL,
        last_day INTEGER NOT NULL DEFAULT 0, days_in_a_row INTEGER NOT NULL DEFAULT 1);
    CREATE TABLE base_members (
        player TEXT NOT NULL REFERENCES players, name TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (player, name));
    CREATE TABLE documents (
        player TEXT NOT NULL REFERENCES players, name TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (player, name));
    CREATE TABLE served_questions (
        learner INTEGER NOT NULL REFERENCES learners, question INTEGER NOT NULL, turn INTEGER NOT NULL,
        answer_key TEXT NOT NULL, verdict INTEGER, PRIMARY KEY (learner, question)) WITHOUT ROWID;
    CREATE TABLE points (
        fortnight INTEGER NOT NULL, player TEXT NOT NULL REFERENCES players, score INTEGER NOT NULL,
        PRIMARY KEY (fortnight, player)) WITHOUT ROWID;
    CREATE TABLE audit_events (
        id INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES players, event TEXT NOT NULL, details TEXT NOT NULL);
    CREATE INDEX audit_events_by_player ON audit_events (player, event);
)",
                                R"(
    ALTER TABLE players ADD COLUMN old_username TEXT NOT NULL DEFAULT '';
    ALTER TABLE players ADD COLUMN rename_told INTEGER NOT NULL DEFAULT 0;
    CREATE TABLE teachers (
        id TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE COLLATE NOCASE, password_hash TEXT NOT NULL);
    CREATE TABLE teacher_classes (
        teacher TEXT NOT NULL REFERENCES teachers, class TEXT NOT NULL REFERENCES classes,
        PRIMARY KEY (teacher, class)) WITHOUT ROWID;
)",
                                R"(
    ALTER TABLE players ADD COLUMN shards INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE players ADD COLUMN shield_until INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE players ADD COLUMN last_seen INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE players ADD COLUMN enemies_offered INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE players ADD COLUMN owed_gold INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE players ADD COLUMN owed_elixir INTEGER NOT NULL DEFAULT 0;
    CREATE TABLE offers (
        id INTEGER PRIMARY KEY, attacker TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        defender TEXT REFERENCES players ON DELETE CASCADE, kind TEXT NOT NULL, name TEXT NOT NULL,
        gold INTEGER NOT NULL, elixir INTEGER NOT NULL, shards_to_earn INTEGER NOT NULL, shards_to_lose INTEGER NOT NULL,
        attacker_shards INTEGER NOT NULL, defender_shards INTEGER NOT NULL, buildings TEXT NOT NULL,
        revenge_of INTEGER, created INTEGER NOT NULL);
    CREATE INDEX offers_by_attacker ON offers (attacker, id);
    CREATE TABLE attacks (
        id INTEGER PRIMARY KEY, code TEXT NOT NULL UNIQUE, attacker TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        defender TEXT REFERENCES players ON DELETE SET NULL, digest TEXT NOT NULL, record TEXT NOT NULL,
        created INTEGER NOT NULL, spared INTEGER NOT NULL, seen INTEGER NOT NULL DEFAULT 0,
        revenge_taken INTEGER NOT NULL DEFAULT 0, UNIQUE (attacker, digest));
    CREATE INDEX attacks_by_defender ON attacks (defender, id);
    CREATE TABLE campaign_questions (
        learner INTEGER NOT NULL REFERENCES learners, level INTEGER NOT NULL, question INTEGER NOT NULL,
        turn INTEGER NOT NULL, answer_key TEXT NOT NULL, verdict INTEGER, PRIMARY KEY (learner, level, question))
        WITHOUT ROWID;
    CREATE TABLE campaign_streaks (
        learner INTEGER NOT NULL REFERENCES learners, level INTEGER NOT NULL, correct_in_a_row INTEGER NOT NULL,
        PRIMARY KEY (learner, level)) WITHOUT ROWID;
)",
                                R"(
    ALTER TABLE players ADD COLUMN sessions_since INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE players ADD COLUMN kept_session TEXT NOT NULL DEFAULT '';
    CREATE TABLE scored_upgrades (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, building INTEGER NOT NULL, level INTEGER NOT NULL,
        PRIMARY KEY (player, building, level)) WITHOUT ROWID;
    ALTER TABLE attacks ADD COLUMN scored INTEGER NOT NULL DEFAULT 0;
)",
                                R"(
    ALTER TABLE attacks ADD COLUMN summary TEXT NOT NULL DEFAULT '';
)",
                                R"(
    CREATE TABLE mail (
        id INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, title TEXT NOT NULL,
        sender TEXT NOT NULL, body TEXT NOT NULL, game TEXT NOT NULL, sent INTEGER NOT NULL,
        is_read INTEGER NOT NULL DEFAULT 0, reward TEXT, claimable TEXT UNIQUE, auto_claim INTEGER NOT NULL DEFAULT 0,
        claimed INTEGER);
    CREATE INDEX mail_by_player ON mail (player, id);
    CREATE TABLE settled_fortnights (fortnight INTEGER PRIMARY KEY);
    CREATE TABLE friendships (
        sender TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        addressee TEXT NOT NULL REFERENCES players ON DELETE CASCADE, accepted INTEGER NOT NULL, since INTEGER NOT NULL,
        PRIMARY KEY (sender, addressee)) WITHOUT ROWID;
    CREATE INDEX friendships_by_addressee ON friendships (addressee);
    CREATE TABLE clans (
        id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, join_type INTEGER NOT NULL,
        created INTEGER NOT NULL);
    CREATE TABLE clan_members (
        id INTEGER PRIMARY KEY, clan INTEGER NOT NULL REFERENCES clans ON DELETE CASCADE,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, role TEXT NOT NULL, status TEXT NOT NULL,
        UNIQUE (clan, player));
    CREATE INDEX clan_members_by_player ON clan_members (player);
    CREATE INDEX points_by_score ON points (fortnight, score);
)",
                                R"(
    ALTER TABLE players ADD COLUMN tutorial_variant TEXT NOT NULL DEFAULT '';
    ALTER TABLE classes ADD COLUMN tutorial_variant TEXT NOT NULL DEFAULT '';
)",
                                R"(
    ALTER TABLE players ADD COLUMN sessions INTEGER NOT NULL DEFAULT 0;
)",
                                R"(
    ALTER TABLE learners ADD COLUMN streak_credits INTEGER NOT NULL DEFAULT 0;
    CREATE TABLE levels_seen (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, building INTEGER NOT NULL, level INTEGER NOT NULL,
        right_answers INTEGER NOT NULL, PRIMARY KEY (player, building, level)) WITHOUT ROWID;
    CREATE TABLE earned_upgrades (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, building INTEGER NOT NULL, level INTEGER NOT NULL,
        PRIMARY KEY (player, building, level)) WITHOUT ROWID;
)"};

// Failed input or output counts as a full disk too, so both end in the same refusal.
bool IsDiskFull(const SQLite::Exception& error) {
    return error.getErrorCode() == SQLITE_FULL || error.getErrorCode() == SQLITE_IOERR;
}

/// SQLite gives its side files the mode of the database, so that is made first.
std::string Prepared(const std::filesystem::path& file) {
    // Called while the connection is being initialised, since the file must exist before SQLite
    // opens it: the open flags do not include the one that creates it.
    TouchPrivateFile(file);
    return file;
}

/// Pages of the log and the number of them that are in the file now.
std::pair<int, int> CopyLog(SQLite::Database& connection, const char* mode) {
    SQLite::Statement checkpoint(connection, fmt::format("PRAGMA wal_checkpoint({})", mode));
    if (!checkpoint.executeStep()) return {0, 0};
    return {checkpoint.getColumn(1).getInt(), checkpoint.getColumn(2).getInt()};
}

} // namespace

/// Writers go on appending to the log while it is copied, and the next writer after a complete copy starts it afresh.
/// Under steady writing a copy is never complete, and the log would grow without end, and with it the time that a
/// start after a crash takes to read it. So a log that has grown long, or one left by a crash, is copied whole and
/// emptied while writers wait for a moment.
void Database::Checkpoint(const std::filesystem::path& file, const std::stop_token& stop) {
    // Guards `logLong` and is held except while copying, so that a commit never waits for the disk
    // in `OnCommit`.
    std::unique_lock lock(logMutex);
    try {
        SQLite::Database copier(file, SQLite::OPEN_READWRITE, BusyMilliseconds);
        // At the start, the log may be one that a crash left.
        for (bool whole = true;;) {
            // Cleared before the copy, not after it. A commit that finds the log long during the
            // copy sets it again, and the wait below then returns at once instead of losing the
            // signal.
            logLong = false;
            lock.unlock();
            // A busy or full disk is told by the next request that writes; the log keeps it all meanwhile.
            try {
                // The passive copy waits for nobody and also measures the log. With 200 pages in
                // it that is enough; with 300 the truncating copy follows, which waits for readers
                // and writers and empties the file. When `whole` is already set, the passive copy
                // is skipped.
                if (whole || CopyLog(copier, "PASSIVE").first > LongLogPages) CopyLog(copier, "TRUNCATE");
            } catch (const SQLite::Exception&) {
            }
            lock.lock();
            // True only when a commit reported a long log. A timeout gives false and leads to a
            // passive round; a stop request also ends the wait, which is why it is checked next.
            whole = logGrown.wait_for(lock, stop, CheckpointInterval, [this] { return logLong; });
            if (stop.stop_requested()) return;
        }
    } catch (const std::exception& error) {
        Log("Server: the log of {} is not copied into it: {}\n", file.filename().string(), error.what());
    }
}

// SQLite calls this on the committing thread after each commit in the log, with the number of
// pages the log now holds. That thread is still inside `Transact`, so the work is kept to setting
// a flag. Exactly 256 pages do not wake the copier; 257 do.
int Database::OnCommit(void* self, sqlite3*, const char*, int pages) {
    if (pages > LongLogPages) {
        auto& database = *static_cast<Database*>(self);
        {
            const std::scoped_lock lock(database.logMutex);
            database.logLong = true;
        }
        database.logGrown.notify_one();
    }
    // Any other result would make the COMMIT report an error although its changes are already
    // stored.
    return SQLITE_OK;
}

Database::Database(const std::filesystem::path& file) try
    : connection(Prepared(file), SQLite::OPEN_READWRITE, BusyMilliseconds) {
    // NORMAL survives any crash of the program. FULL would make every child wait for every other's flush of the disk.
    connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    Transact([this] { Migrate(); });
    // Left to the committing request, a copy would make every child wait for its flush of the disk.
    connection.exec("PRAGMA wal_autocheckpoint = 0");
    // After the pragma, which takes the same hook away.
    sqlite3_wal_hook(connection.getHandle(), &Database::OnCommit, this);
    // Started last, when everything the thread uses is ready. The thread is also the last member,
    // so it is destroyed first: it is asked to stop and joined while the mutex and the condition
    // it waits on still exist.
    checkpointer = std::jthread([this, file](const std::stop_token& stop) { Checkpoint(file, stop); });
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
}

// The file carries its own version, which is 0 when new. With nine entries in the list, a file at
// version 7 runs entries 7 and 8 and ends at 9, and a file at 9 runs nothing. A higher number is
// refused, because its tables may differ from what this code expects.
void Database::Migrate() {
    const auto found = static_cast<std::size_t>(Value<int>("PRAGMA user_version").value());
    if (found > Migrations.size()) throw std::runtime_error("it was written by a newer version of the game");
    for (std::size_t version = found; version < Migrations.size(); ++version) {
        connection.exec(Migrations[version]);
        connection.exec(fmt::format("PRAGMA user_version = {}", version + 1));
    }
}

// The handler of the whole function sees SQLite errors from the start of the transaction, from
// `work` and from the commit. Other exceptions from `work` pass through unchanged after the
// rollback. The mutex is not recursive, so a nested call would never get it.
void Database::Transact(const std::function<void()>& work) try {
    const std::scoped_lock lock(mutex);
    // Immediate, because another process may be adding a player: a reader could not wait its turn to write.
    connection.exec("BEGIN IMMEDIATE");
    // The counter runs for the life of the connection and does not go back on a rollback, so only
    // differences between two readings mean something.
    const std::int64_t changesBefore = sqlite3_total_changes64(connection.getHandle());
    optionalChanges = 0;
    try {
        work();
    } catch (...) {
        // SQLite may have rolled back by itself after a disk error, and a second rollback then
        // fails. `tryExec` does not throw, so the first error is the one that goes on.
        connection.tryExec("ROLLBACK");
        throw;
    }
    try {
        connection.exec("COMMIT");
    } catch (const SQLite::Exception& error) {
        // If the transaction changed one row in all and that row was optional, the counts match
        // and the caller goes on as if it had succeeded. If it changed three rows and one was
        // optional, the error is thrown on, as the other two matter.
        const bool onlyOptional = sqlite3_total_changes64(connection.getHandle()) - changesBefore == optionalChanges;
        connection.tryExec("ROLLBACK");
        if (!IsDiskFull(error) || !onlyOptional) throw;
        Log("Server: {} was not stored, as the disk is full.\n", optionalWork);
    }
} catch (const SQLite::Exception& error) {
    if (!IsDiskFull(error)) throw;
    throw DiskFullRefusal();
}

// Calls in one transaction add up: one row and then two make three. They must not be nested, as
// the inner rows would be counted twice and the sum would no longer match the total in `Transact`.
// Errors from `work` are not caught here, and the name kept for the log is that of the latest
// call.
void Database::Optionally(const char* what, const std::function<void()>& work) {
    const std::int64_t changesBefore = sqlite3_total_changes64(connection.getHandle());
    work();
    optionalChanges += sqlite3_total_changes64(connection.getHandle()) - changesBefore;
    optionalWork = what;
}

// `whenMissing` is returned only when there is no row. Stored text that is not JSON throws instead
// of passing for a missing document.
Json Database::LoadDocument(const std::string& playerId, const std::string& name, Json whenMissing) {
    const auto text = Value<std::string>("SELECT json FROM documents WHERE player = ? AND name = ?", playerId, name);
    return text ? Json::parse(*text) : std::move(whenMissing);
}

// The primary key of player and name makes this an insert or an overwrite. The player must already
// have a row, or the foreign key refuses the document.
void Database::SaveDocument(const std::string& playerId, const std::string& name, const Json& document) {
    Run("REPLACE INTO documents VALUES (?, ?, ?)", playerId, name, document.dump());
}

} // namespace server
