#pragma once

#include "engine/json/Fields.h"
#include "engine/runtime/Promise.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// One row of either board: a child by username, or a class by nickname.
struct RankItem {
    /// Rounds down.
    RankItem(double score, std::string name, int position = 0, bool isRequesterClass = false);

    int Score = 0;
    std::string Name;
    /// The server's place from 1; 0 for a row that the game added itself.
    int Position = 0;
    bool IsRequesterClass = false;
};

/// A prize shown beside a board: the name of its picture and its caption.
struct LeaderboardReward {
    std::string rewardSprite;
    std::string rewardName;
};

struct LeaderboardPeriod {
    std::string key;
    std::string startDate;
    std::string endDate;
    JSON_FIELDS(LeaderboardPeriod, key, startDate, endDate)
};

/// The boards of the fortnight, loaded together once when the service is made. A board that cannot be loaded is
/// empty, and `Failed` says so.
class LeaderboardService {
public:
    struct RankData {
        int playerId = 0;
        int position = 0;
        int score = 0;
        std::string playerName;
        bool isFriend = false;
        bool isClassmate = false;
        JSON_FIELDS(RankData, playerId, position, score, playerName, isFriend, isClassmate)
    };

    struct ClassData {
        std::string classCode;
        std::string nickname;
        int position = 0;
        double score = 0;
        bool isRequester = false;
        JSON_FIELDS(ClassData, classCode, nickname, position, score, isRequester)
    };

    struct Player {
        int educationUserId = 0;
        std::string username;
        int points = 0;
    };

    LeaderboardService(std::vector<LeaderboardReward> classRewards, std::vector<LeaderboardReward> studentRewards);

    /// Settles once both boards have answered, whichever way.
    Promise<> Initialization;
    bool Failed() const { return boards->failed; }

    const std::vector<RankItem>& GetStudentRanks() const { return boards->studentRanks; }
    const std::vector<RankItem>& GetClassRanks() const { return boards->classRanks; }
    const std::vector<LeaderboardReward>& GetRewards(bool isClass) const;
    void ClaimRewards() const;
    std::optional<RankItem> GetPlayerRank(bool isClass) const;

    /// The player's own row joins a board that lacks it, if the player has scored. Best first, ties in the server's
    /// order.
    static std::vector<RankItem> BuildStudentRanks(std::vector<RankData> board, const Player& player);
    static std::vector<RankItem> BuildClassRanks(std::vector<ClassData> board);

private:
    std::vector<LeaderboardReward> fakeClassRewards;
    std::vector<LeaderboardReward> studentRewards;
    /// Shared with the answers, which may come after the service has gone.
    struct Boards {
        std::vector<RankItem> studentRanks;
        std::vector<RankItem> classRanks;
        bool failed = false;
    };

    std::shared_ptr<Boards> boards = std::make_shared<Boards>();
    std::string username;
};
