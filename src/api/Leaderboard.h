#pragma once

#include "api/endpoints/Callbacks.h"
#include "engine/json/Fields.h"

#include <functional>
#include <string>
#include <vector>

/// The older leaderboard, by shards. Both requests call back on success only.
class Leaderboard {
public:
    struct RowData {
        std::string username;
        std::string numOfShards;
        JSON_FIELDS(RowData, username, numOfShards)
    };

    struct Rows {
        std::vector<RowData> rows;
        int numOfRows = 0;
        JSON_FIELDS(Rows, rows, numOfRows)
    };

    using Callback = std::function<void(const Rows&)>;

    static void GetOverall(int chunk, Callback callback);
    static void GetClassBoard(Callback callback);

    /// Takes any answer that holds rows, and logs `failure` for one that does not.
    static TextCallback ReadingRows(const char* failure, Callback callback);
};
