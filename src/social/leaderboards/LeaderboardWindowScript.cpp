/*
 * Shows one list of rows that is either the overall board, loaded chunk by chunk, or the class
 * board, loaded in one request. Both begin with ClearLeaderboard, which raises the asked counter;
 * requests remember its value, and their answers are ignored once it has moved on. ShowAnswer is
 * the common end of the requests: it appends rows and advances the chunk and rank that the next
 * request and its rows continue from.
 */
#include "social/leaderboards/LeaderboardWindowScript.h"

#include "api/Player.h"
#include "api/endpoints/LeaderboardAPI.h"
#include "core/Constants.h"
#include "core/windows/UIManager.h"
#include "engine/json/Records.h"
#include "engine/runtime/Templates.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

constexpr auto NotLoaded = "The leaderboard could not be loaded. Please try again later.";
constexpr auto NoClassText = "You do not belong to a class.";

} // namespace

void LeaderRowController::SetRowData(const Leaderboard::RowData& rowData, int rank) {
    rankText->SetText(std::to_string(rank));
    username->SetText(rowData.username);
    shards->SetText(rowData.numOfShards);
    Set("odd", rank % 2 == 1);
}

void LeaderboardWindowScript::Awake() {
    isMenu = true;
    instance = this;
    fullButton->OnClick.Add(this, &LeaderboardWindowScript::OnClickTopPlayers);
    classButton->OnClick.Add(this, &LeaderboardWindowScript::OnClickTopInClass);
    moreButton->OnClick.Add(this, &LeaderboardWindowScript::OnClickMoreButton);
    RenderFirstChunk();
    classCode = Player::GetClassCode();
}

void LeaderboardWindowScript::OnClickTopPlayers() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:TopPlayers");
    RenderFirstChunk();
}

void LeaderboardWindowScript::OnClickTopInClass() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:TopInClass");
    RenderClassBoard();
}

void LeaderboardWindowScript::OnClickMoreButton() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:More");
    RenderNextOverallChunk();
}

void LeaderboardWindowScript::ClearLeaderboard() {
    // Raising the counter makes answers still under way for the previous board stale; without it
    // their rows would be mixed into the new one.
    ++asked;
    chunk = 0;
    playerRank = 1;
    for (const auto& row : std::exchange(rows, {})) row->Destroy();
}

void LeaderboardWindowScript::Select(bool classBoard) {
    classButton->SetSelected(classBoard);
    fullButton->SetSelected(!classBoard);
}

// Appends to the rows already shown. On failure those rows stay, and the message appears only when
// there are none; chunk is left alone, since it counts only the answers that were read.
bool LeaderboardWindowScript::ShowAnswer(int status, const std::string& text) {
    loadingOverlay->SetActive(false);
    const auto answer = status == 200 ? ReadFlat<Leaderboard::Rows>(text) : std::nullopt;
    if (!answer) {
        Log::Info("Leaderboard not loaded: {}", status);
        moreButton->SetActive(false);
        noClass->SetText(NotLoaded);
        noClass->SetActive(rows.empty());
        return false;
    }
    for (const auto& rowData : answer->rows) {
        const auto row = Templates::Create<LeaderRowController>("LeaderRow", &viewPort->GetObject());
        // The rank is counted here and runs on across chunks: after a first chunk of 50 rows, the
        // next one starts at 51.
        row->SetRowData(rowData, playerRank++);
        rows.push_back(row);
    }
    ++chunk;
    // An answer shorter than a full chunk is taken as the last. A full one may also be the last,
    // in which case the next request brings an empty list and ends it.
    moreOverall = std::ssize(answer->rows) >= Constants::overallChunkSize;
    return true;
}

void LeaderboardWindowScript::RenderFirstChunk() {
    ClearLeaderboard();
    noClass->SetActive(false);
    loadingOverlay->SetActive(true);
    moreOverall = true;
    Select(false);
    LeaderboardAPI::GetOverallBoard(chunk, WhileAlive([this, board = asked](int status, const std::string& text) {
                                        if (board != asked) return;
                                        // ShowAnswer has to stand on the left of the condition,
                                        // because it updates moreOverall, which is read after it.
                                        moreButton->SetActive(ShowAnswer(status, text) && moreOverall);
                                    }));
}

void LeaderboardWindowScript::RenderNextOverallChunk() {
    if (!moreOverall) return;
    noClass->SetActive(false);
    loadingOverlay->SetActive(true);
    LeaderboardAPI::GetOverallBoard(chunk, WhileAlive([this, board = asked](int status, const std::string& text) {
                                        if (board != asked) return;
                                        moreButton->SetActive(ShowAnswer(status, text) && moreOverall);
                                    }));
}

void LeaderboardWindowScript::RenderClassBoard() {
    ClearLeaderboard();
    moreButton->SetActive(false);
    Select(true);
    if (classCode.empty()) {
        noClass->SetText(NoClassText);
        noClass->SetActive(true);
        return;
    }
    loadingOverlay->SetActive(true);
    LeaderboardAPI::GetClassBoard(WhileAlive([this, board = asked](int status, const std::string& text) {
        if (board != asked) return;
        // Hidden before ShowAnswer, which turns it on again if the answer cannot be read.
        noClass->SetActive(false);
        ShowAnswer(status, text);
    }));
}

void LeaderboardPopupScript::Awake() {
    instance = this;
    // The popup opens the board through UIManager and holds no reference to it, then closes
    // itself.
    openButton->OnClick.Add(this, [this] {
        UIManager::ShowLeaderboardWindow();
        Close();
    });
}
