#pragma once

#include "api/Leaderboard.h"
#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"

/// One row of the older board.
class LeaderRowController : public Element {
public:
    void SetRowData(const Leaderboard::RowData& rowData, int rank);

private:
    Child<Label> rankText{this, "Rank"};
    Child<Label> username{this, "Username"};
    Child<Label> shards{this, "Shards"};
};

/// The older leaderboard, of the game server's shards of all time: every player in chunks of fifty, and the class.
/// The setting "leaderboard" chooses it for the HUD (docs/configuration.md).
class LeaderboardWindowScript : public WindowScript, public ITrackableWindow {
public:
    static inline Ref<LeaderboardWindowScript> instance;

    std::string WindowID() const override { return "LeaderboardWindow"; }

private:
    void Awake() override;
    void OnClickTopPlayers();
    void OnClickTopInClass();
    void OnClickMoreButton();
    void RenderFirstChunk();
    void RenderNextOverallChunk();
    void RenderClassBoard();
    void ClearLeaderboard();
    /// Shows the rows of an answer, or says that none came.
    bool ShowAnswer(int status, const std::string& text);
    void Select(bool classBoard);

    Child<Element> viewPort{this, "ViewPort"};
    Child<Label> noClass{this, "NoClass"};
    Child<Button> moreButton{this, "MoreButton"};
    Child<Element> loadingOverlay{this, "LoadingOverlay"};
    Child<Button> classButton{this, "ClassButton"};
    Child<Button> fullButton{this, "FullButton"};

    std::vector<Ref<LeaderRowController>> rows;
    int chunk = 0;
    int playerRank = 1;
    bool moreOverall = true;
    /// Counts the boards asked for; an answer for an older one is dropped.
    int asked = 0;
    std::string classCode;
};

/// Once per player: points to the leaderboard.
class LeaderboardPopupScript : public WindowScript {
public:
    static inline Ref<LeaderboardPopupScript> instance;

private:
    void Awake() override;

    Child<Button> openButton{this, "Open"};
};
