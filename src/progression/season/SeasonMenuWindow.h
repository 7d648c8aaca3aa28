#pragma once

#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowRoles.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/video/VideoPlayer.h"
#include "progression/season/SeasonTier.h"

/// The season window (SeasonMenuWindow.qml): the whole track of tiers with their reward cards, the amulets so far, the
/// season's pictures, its story and its trailer. It fetches the season afresh when it opens, keeping what the game has
/// counted that the server has not heard of yet.
class SeasonMenuWindow : public WindowScript, public SeasonRewardsView, public ITrackableWindow {
public:
    std::string WindowID() const override { return "SeasonMenuWindow"; }
    void SnapToRecentRewardOnStart() override { shouldSnapToReward = true; }

    void AdjustRewardsToCollectLabel();
    const SeasonProgress* GetSeasonProgress() const;
    Ref<SeasonTier> GetMostRecentRewardTier() const;
    void SnapToMostRecentReward();
    void Claimed(const SeasonTierData& tier, bool bonus);
    /// The rows on show are built, and the window can be used.
    bool IsBuilt() const { return built; }
    /// Every row is built.
    bool IsComplete() const { return complete; }

    std::shared_ptr<SeasonData> _currentSeason;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void Build(SeasonData season);
    Routine BuildRows();
    void Opened();
    /// After the season pass has closed, which may have sold tiers.
    void Rebuild();
    void LoadPicture(Image& image, const std::string& folder, const std::string& file, const char* failure);
    void ClickClose();
    void ScrollBy(float distance, const char* event);
    void ScrollToEnd();
    void ClickWatchTrailer();
    void ClickPlayVideo();
    void OnVideoPrepared();
    void StopVideo();
    void Send(const std::string& event);

    bool shouldSnapToReward = false;
    bool built = false;
    bool complete = false;
    RoutineHandle building;
    std::vector<Ref<SeasonTier>> _unlockedSeasonTiers;
    std::vector<Ref<SeasonTier>> rows;
    /// Shows the video's close button a few seconds after the video has started.
    RoutineHandle _timer;

    Child<Label> _txtTotalQuestionsAnswered{this, "TotalAmulets"};
    Child<Object> _panelSeasonList{this, "SeasonList"};
    Child<Object> _panelSeasonInfo{this, "SeasonInfo"};
    Child<Image> _seasonIcon{this, "SeasonIcon"};
    Child<Image> _seasonBg{this, "SeasonBg"};
    Child<Object> _panelRewardsToCollect{this, "RewardsToCollect"};
    Child<Object> _panelBlockout{this, "Blockout"};
    Child<Label> _seasonTitle{this, "SeasonTitle"};
    Child<ScrollView> _scrollView{this, "ScrollView"};
    Child<Object> _container{this, "Container"};
    Child<ScrollView> _storyScrollRect{this, "StoryScroll"};
    Child<Label> _story{this, "Story"};
    Child<Object> _rawImageSeasonVideo{this, "SeasonVideo"};
    Child<VideoPlayer> _videoPlayer{this, "VideoPlayer"};
    Child<Button> _btnWatchTrailer{this, "WatchTrailer"};
    Child<Button> _btnSeasonPass{this, "SeasonPass"};
    Child<Button> _btnScrollToRight{this, "ScrollToRight"};
    Child<Button> _btnScrollToLeft{this, "ScrollToLeft"};
    Child<Button> _btnScrollToEnd{this, "ScrollToEnd"};
    Child<Button> _btnPlayVideo{this, "PlayVideo"};
    Child<Button> _btnCloseVideo{this, "CloseVideo"};
};
