#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server/http/Message.h"

struct sqlite3;

namespace server {

/// The one SQLite file, made or brought up to date when it is opened. Statements run only inside `Transact`, and take
/// their values as bound arguments. A full disk throws a `Refusal` that says so.
class Database {
public:
    static constexpr const char* FileName = "quillhaven.db";

    explicit Database(const std::filesystem::path& file);

    /// Stores all that `work` did, or nothing when it throws. One thread at a time; not to be nested.
    void Transact(const std::function<void()>& work);

    SQLite::Statement Query(const char* sql, const auto&... arguments) {
        SQLite::Statement statement(connection, sql);
        [[maybe_unused]] int position = 0;
        (statement.bind(++position, arguments), ...);
        return statement;
    }

    void Run(const char* sql, const auto&... arguments) { Query(sql, arguments...).exec(); }

    /// The first column of the first row.
    template <class T>
    std::optional<T> Value(const char* sql, const auto&... arguments) {
        SQLite::Statement row = Query(sql, arguments...);
        if (!row.executeStep()) return std::nullopt;
        return row.getColumn(0).operator T();
    }

    /// Inside `Transact`, for changes that a request can do without, such as the time of a visit. When the disk is
    /// full and they are all that the transaction changed, it ends without them, logged, so that what is stored can
    /// still be read.
    void Optionally(const char* what, const std::function<void()>& work);

    /// Small records of a player that are only ever read and written whole.
    Json LoadDocument(const std::string& playerId, const std::string& name, Json whenMissing);
    void SaveDocument(const std::string& playerId, const std::string& name, const Json& document);

private:
    void Migrate();
    void Checkpoint(const std::filesystem::path& file, const std::stop_token& stop);
    static int OnCommit(void* self, sqlite3* connection, const char* name, int pages);

    std::mutex mutex;
    SQLite::Database connection;
    /// Rows that the open transaction changed within `Optionally`, and what they were for.
    std::int64_t optionalChanges = 0;
    std::string optionalWork;
    /// A commit that leaves the log long wakes the copier at once, so that fast writers cannot outrun its rounds.
    std::mutex logMutex;
    std::condition_variable_any logGrown;
    bool logLong = false;
    /// Copies the log into the file on a connection of its own, so that no request waits while the disk flushes.
    std::jthread checkpointer;
};

} // namespace server
