/*
 * Fetches the overall and class leaderboards once, on construction, and turns each into ranks
 * sorted by score. The two requests run independently and write to a shared boards object;
 * Initialization resolves when both have answered, whether or not they succeeded. Ranks should be
 * read after that, together with the failed flag, since a failed board leaves its ranks unfilled.
 */
#include "social/leaderboards/LeaderboardService.h"

#include "api/Player.h"
#include "api/endpoints/SocketIOLeaderboardAPI.h"
#include "engine/http/Http.h"
#include "engine/json/Records.h"

#include <cmath>

RankItem::RankItem(double score, std::string name, int position, bool isRequesterClass)
    : Score(static_cast<int>(std::floor(score))),
      Name(std::move(name)),
      Position(position),
      IsRequesterClass(isRequesterClass) {}

namespace {

/// The transport hands on an empty text for an answer that holds no object, such as an empty list.
template <class Row>
std::optional<std::vector<Row>> ReadBoard(int status, const std::string& text) {
    // No value means failure, while an empty vector is a valid board without rows. The callers set
    // the failed flag only for the former.
    if (status != 200) return std::nullopt;
    if (IsBlank(text)) return std::vector<Row>{};
    return ReadTyped<std::vector<Row>>(text);
}

/// Best first; rows of equal scores keep the server's order.
template <class Row>
void SortByScore(std::vector<Row>& rows) {
    // Pairing each row with its old index settles ties, which std::ranges::sort alone leaves in no
    // particular order. Scores 5, 9, 5 become 9, the first 5, the second 5.
    std::vector<std::pair<std::size_t, Row>> numbered;
    for (std::size_t i = 0; i < rows.size(); ++i) numbered.emplace_back(i, std::move(rows[i]));
    std::ranges::sort(numbered, [](const auto& a, const auto& b) {
        return a.second.score != b.second.score ? a.second.score > b.second.score : a.first < b.first;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(numbered[i].second);
}

} // namespace

std::vector<RankItem> LeaderboardService::BuildStudentRanks(std::vector<RankData> board, const Player& player) {
    const bool listed = std::ranges::count(board, player.educationUserId, &RankData::playerId) > 0;
    // A player the board leaves out is added with position 0, but only from one point upwards.
    // This must precede the sort, which puts the new row in its place by score.
    if (!listed && player.points >= 1) board.push_back({player.educationUserId, 0, player.points, player.username});
    SortByScore(board);
    std::vector<RankItem> ranks;
    for (const RankData& row : board) ranks.emplace_back(row.score, row.playerName, row.position, false);
    return ranks;
}

std::vector<RankItem> LeaderboardService::BuildClassRanks(std::vector<ClassData> board) {
    SortByScore(board);
    std::vector<RankItem> ranks;
    for (const ClassData& row : board) ranks.emplace_back(row.score, row.nickname, row.position, row.isRequester);
    return ranks;
}

LeaderboardService::LeaderboardService(std::vector<LeaderboardReward> classRewards,
                                       std::vector<LeaderboardReward> studentRewards)
    : fakeClassRewards(std::move(classRewards)),
      studentRewards(std::move(studentRewards)),
      username(::Player::GetUsername()) {
    // The unqualified Player is the service's own small record; ::Player is the global one.
    // Without a player response the points are 0, so no row is added.
    const Player player{::Player::GetEducationUserId(), username,
                        ::Player::Read().playerResponse ? ::Player::Read().playerResponse->leaderboardPoints : 0};
    // Set to 2 before either request starts, so the first answer cannot resolve the event however
    // early it comes. Failures must count down too, or waiters would never be released.
    auto left = std::make_shared<int>(2);
    const auto finish = [left, done = Initialization] {
        if (--*left == 0) done.Resolve();
    };
    SocketIOLeaderboardAPI::GetOverallBoard([boards = boards, player, finish](int status, const std::string& text) {
        const auto board = ReadBoard<RankData>(status, text);
        if (board) {
            boards->studentRanks = BuildStudentRanks(*board, player);
        } else {
            boards->failed = true;
            Log::Error("LB: Failed to get overall board: {}", Http::StatusName(status));
        }
        finish();
    });
    const auto classBoard = [boards = boards, finish](int status, const std::string& text) {
        const auto board = ReadBoard<ClassData>(status, text);
        if (board) {
            boards->classRanks = BuildClassRanks(*board);
        } else {
            boards->failed = true;
            Log::Error("LB: Failed to get class board: {}", Http::StatusName(status));
        }
        finish();
    };
    SocketIOLeaderboardAPI::GetClassBoard(::Player::GetClassCode(), classBoard);
}

const std::vector<LeaderboardReward>& LeaderboardService::GetRewards(bool isClass) const {
    return isClass ? fakeClassRewards : studentRewards;
}

void LeaderboardService::ClaimRewards() const {
    Log::Info("CLAIMING REWARDS :)");
}

std::optional<RankItem> LeaderboardService::GetPlayerRank(bool isClass) const {
    const auto& ranks = isClass ? boards->classRanks : boards->studentRanks;
    // Class rows carry a requester flag; student rows are built with it false, so they are matched
    // by username.
    const auto found = std::ranges::find_if(
        ranks, [&](const RankItem& row) { return isClass ? row.IsRequesterClass : row.Name == username; });
    return found == ranks.end() ? std::nullopt : std::optional(*found);
}
