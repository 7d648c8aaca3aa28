/*
 * Carries the season window from the fetch in Start to the last row of the track. The reply goes
 * to Build, which merges it with what the game has counted and stores one shared season in both
 * the window and the session. BuildRows then makes the rows over several frames, Opened lifts the
 * blockout once the first of them stand, and Rebuild makes them again after the season pass has
 * closed. Until Build has run, _currentSeason is null, so handlers that can be pressed earlier
 * test for it. Playing the trailer is a separate strand, and StopVideo is its single way out.
 */
#include "progression/season/SeasonMenuWindow.h"

#include "api/endpoints/SeasonAPI.h"
#include "core/Config.h"
#include "core/Session.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "engine/http/Http.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Numbers.h"
#include "engine/text/Url.h"
#include "progression/season/Season.h"
#include "progression/season/SeasonMenuController.h"
#include "progression/season/SeasonState.h"
#include "state/QueuesController.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

// Counted from the moment the video is prepared, not from the press of play.
constexpr float SecondsBeforeVideoCanBeClosed = 4;
/// A press of a scroll button moves the track by about two tiers.
constexpr float ScrollingSpeed = 540;
/// Tiers that a wide screen shows side by side, and how many more are made in each frame after those.
constexpr int RowsOnAScreen = 7;
constexpr int RowsAFrame = 4;

bool IsWebAddress(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

} // namespace

void SeasonMenuWindow::Awake() {
    _btnWatchTrailer->OnClick.Add(this, &SeasonMenuWindow::ClickWatchTrailer);
    _btnSeasonPass->OnClick.Add(this, [this] {
        if (const auto pass = UIManager::Open<SeasonMenuController>("SeasonPassMenu"))
            pass->OnClosed.Add(this, &SeasonMenuWindow::Rebuild);
    });
    _btnScrollToRight->OnClick.Add(this, [this] { ScrollBy(ScrollingSpeed, "SeasonWindow:Clicked:ScrollToRight"); });
    _btnScrollToLeft->OnClick.Add(this, [this] { ScrollBy(-ScrollingSpeed, "SeasonWindow:Clicked:ScrollToLeft"); });
    _btnScrollToEnd->OnClick.Add(this, &SeasonMenuWindow::ScrollToEnd);
    _btnPlayVideo->OnClick.Add(this, &SeasonMenuWindow::ClickPlayVideo);
    _btnCloseVideo->OnClick.Add(this, &SeasonMenuWindow::StopVideo);
    GetObject().Require("Close").GetOrAdd<Button>()->OnClick.Add(this, [this] { Send("SeasonWindow:Close"); });
    _videoPlayer->OnPrepared.Add(this, &SeasonMenuWindow::OnVideoPrepared);
    _videoPlayer->OnEnded.Add(this, &SeasonMenuWindow::StopVideo);
    _videoPlayer->OnFailed.Add(this, [this] {
        StopVideo();
        // Whoever pressed play hears why nothing comes.
        UIManager::ShowAlert("This video can't be played right now.", 4);
    });
    QueuesController::ShowIntroductionIfFirstTime(ExplainableFeature::Season, false);
}

void SeasonMenuWindow::Start() {
    Send("SeasonWindow:Open");
    Marrowbright::API::SeasonAPI::GetCurrentSeason(WhileAlive([this](int status, const std::string& text) {
        auto season = Season::ReadSeason(status, text);
        // After a failed read Build never runs, so the blockout is not lifted and IsBuilt stays
        // false.
        if (!season) return Log::Error("Couldn't load the season for its window: {}", Http::StatusName(status));
        Build(std::move(*season));
    }));
    Log::Info("Season Menu Window Initialized");
}

void SeasonMenuWindow::Build(SeasonData season) {
    // The game counts amulets and claims before the server hears of them, and the server keeps the furthest of all
    // it has been sent: what is here of this season must not be taken back.
    if (const auto local = Season::currentSeason(); local && local->seasonId == season.seasonId) {
        season.progress.KeepAhead(local->progress);
        season.seasonIcon = local->seasonIcon;
    }
    // Window and session share this one object, so progress counted there is seen here without
    // copying, and Rebuild can compare pointers to tell whether the session still holds the same
    // season.
    _currentSeason = std::make_shared<SeasonData>(std::move(season));
    if (SeasonState* state = Session::CurrentPart<SeasonState>()) state->currentSeason = _currentSeason;
    const SeasonData& current = *_currentSeason;

    LoadPicture(*_seasonIcon, "seasonicons/", current.seasonIconPath, "Couldn't load Season Icon {0}");
    LoadPicture(*_seasonBg, "seasonwindowbg/", current.seasonBgPath, "Couldn't load Season BG {0}");
    Season::SetSeasonIcon();
    _seasonTitle->SetText(fmt::format("SEASON {}:\n{}", current.seasonId, current.name));

    building = StartRoutine(BuildRows());
}

// With currentTierId 12 the first batch is 19 rows: Opened runs at the 19th, and the routine then
// pauses after rows 20, 24, 28 and so on. The loop keeps references into _currentSeason across
// those pauses, so neither the season nor its list of tiers may be replaced while it runs.
Routine SeasonMenuWindow::BuildRows() {
    const SeasonData& current = *_currentSeason;
    _txtTotalQuestionsAnswered->SetText(FormatN0(current.progress.totalSeasonAmulets));
    // The tiers reached and a screenful after them come at once; the rest follow a few a frame, so that the window
    // opens quickly on a long track.
    const int firstBatch = std::max(current.progress.currentTierId, 0) + RowsOnAScreen;
    for (int made = 0; const auto& tier : current.tiers) {
        const auto row =
            Templates::Create<SeasonTier>(tier.lastTier ? "SeasonLastTierRow" : "SeasonTierRow", &*_container);
        row->Init(tier, *this);
        rows.push_back(row);
        // Rows are added in track order, which is what lets GetMostRecentRewardTier take the last
        // one as the furthest reached.
        if (row->IsReached()) _unlockedSeasonTiers.push_back(row);
        if (++made == firstBatch) Opened();
        if (made > firstBatch && made % RowsAFrame == 0) co_await NextFrame();
    }
    // A track shorter than the first batch never meets the count in the loop, so its first build
    // opens the window here.
    if (!built) Opened();
    complete = true;
}

void SeasonMenuWindow::Opened() {
    AdjustRewardsToCollectLabel();
    _panelBlockout->SetActive(false);
    // The snap must come before built is set. Rebuild leaves built true, so a later pass through
    // here doesn't scroll the player away.
    if (!built && shouldSnapToReward) SnapToMostRecentReward();
    built = true;
}

// Does nothing before the first rows stand, or when the session has moved on to another season.
// The scroll position is read while the old rows still exist, and put back once the new ones are
// under way.
void SeasonMenuWindow::Rebuild() {
    if (!built || Season::currentSeason() != _currentSeason) return;
    const float position = _scrollView->Position();
    // The old routine may still be adding rows, and has to stop before the container and the lists
    // are emptied, or its rows would mix with the new ones.
    building.Stop();
    _container->DestroyChildren();
    rows.clear();
    _unlockedSeasonTiers.clear();
    complete = false;
    building = StartRoutine(BuildRows());
    After(0, [this, position] { _scrollView->SetPosition(position); });
}

// The image is captured by reference and the failure text as a bare pointer, so pass a child of
// this window and a string literal, as Build does. An empty file name leaves the image as it is.
void SeasonMenuWindow::LoadPicture(Image& image, const std::string& folder, const std::string& file,
                                   const char* failure) {
    if (file.empty()) return;
    // A name from the server is one segment of the address, whatever it holds.
    Http::Get(Config::Address("images", folder + PercentEncode(file)),
              WhileAlive([&image, failure](const Http::Response& response) {
                  // A response that succeeded gets to the log only when its bytes could not be
                  // decoded, hence the two wordings.
                  if (!response.Succeeded() || !image.SetEncoded(response.body))
                      Log::Error(fmt::runtime(failure), response.Succeeded() ? "not a picture" : response.error);
              }));
}

// Null until Build has stored a season. SeasonTier::Init dereferences the result untested, which
// holds because rows are made only after that.
const SeasonProgress* SeasonMenuWindow::GetSeasonProgress() const {
    return _currentSeason ? &_currentSeason->progress : nullptr;
}

void SeasonMenuWindow::AdjustRewardsToCollectLabel() {
    _panelRewardsToCollect->SetActive(Season::BonusRewardsToClaim() || Season::StandardRewardsToClaim());
}

// The analytics call comes first because it reports which rewards are waiting, and the claim after
// it changes that. The label is refreshed only in the claim's callback.
void SeasonMenuWindow::Claimed(const SeasonTierData& tier, bool bonus) {
    if (_currentSeason)
        AnalyticsController::ClaimSeasonRewards(_currentSeason->seasonId, Season::BonusRewardsToClaim(),
                                                Season::StandardRewardsToClaim());
    Season::ClaimTierTrack(tier, bonus, WhileAlive([this] { AdjustRewardsToCollectLabel(); }));
    Send(bonus ? "SeasonWindow:ClaimBonusReward" : "SeasonWindow:ClaimStandardReward");
}

Ref<SeasonTier> SeasonMenuWindow::GetMostRecentRewardTier() const {
    return _unlockedSeasonTiers.empty() ? Ref<SeasonTier>() : _unlockedSeasonTiers.back();
}

void SeasonMenuWindow::SnapToMostRecentReward() {
    if (const auto row = GetMostRecentRewardTier()) {
        // The rows may have been created in this same frame, so they are laid out before one of
        // them is scrolled to.
        _scrollView->ForceLayout();
        _scrollView->ScrollTo(row->GetObject());
    }
}

// Turns a distance into the 0 to 1 position that the view takes: at distance 270 of a range of
// 2700, a step of 540 gives 810 / 2700 = 0.3. A range of 0 means there is nothing to scroll, and
// skipping it avoids dividing by zero; the press is still reported.
void SeasonMenuWindow::ScrollBy(float distance, const char* event) {
    const float range = _scrollView->GetNumber("range");
    if (range > 0)
        _scrollView->SetPosition(std::clamp((_scrollView->GetNumber("distance") + distance) / range, 0.f, 1.f));
    Send(event);
}

void SeasonMenuWindow::ScrollToEnd() {
    _scrollView->SetPosition(1);
    Send("SeasonWindow:Clicked:ScrollToEnd");
}

// Swaps the list and the story, judging by which is showing now. The button then names the view
// that the next press will bring, and the story is filled in only on the way to it.
void SeasonMenuWindow::ClickWatchTrailer() {
    const bool toStory = _panelSeasonList->IsActive();
    _panelSeasonList->SetActive(!toStory);
    _panelSeasonInfo->SetActive(toStory);
    _btnWatchTrailer->SetText(toStory ? "SEASON LIST" : "READ SEASON STORY");
    _btnWatchTrailer->SetIcon(toStory ? "amulet" : "book");
    if (!toStory || !_currentSeason) return;
    _story->SetText(_currentSeason->story);
    _storyScrollRect->SetPosition(0);
    // Only a web address is played; anything else in the document is left alone.
    _btnPlayVideo->SetActive(IsWebAddress(_currentSeason->trailerUrl));
}

void SeasonMenuWindow::ClickPlayVideo() {
    if (!_currentSeason || !IsWebAddress(_currentSeason->trailerUrl)) return;
    // Both buttons stay disabled until StopVideo, so the trailer can't be started twice or the
    // panels swapped beneath it.
    _btnPlayVideo->SetInteractable(false);
    _btnWatchTrailer->SetInteractable(false);
    _videoPlayer->Prepare(_currentSeason->trailerUrl);
    _videoPlayer->Play();
    Send("SeasonWindow:PlayVideo");
}

void SeasonMenuWindow::OnVideoPrepared() {
    Log::Info("Video preparation completed");
    SoundManager::MuteMusic();
    _rawImageSeasonVideo->SetActive(true);
    _btnCloseVideo->SetActive(false);
    // A timer left from an earlier video would show the close button too soon for this one.
    _timer.Stop();
    _timer = After(SecondsBeforeVideoCanBeClosed, [this] {
        Log::Info("Timer End");
        _btnCloseVideo->SetActive(true);
    });
}

// Reached from the close button, the video's end, a failure and OnDisable, so it must be harmless
// when nothing is playing.
void SeasonMenuWindow::StopVideo() {
    _timer.Stop();
    _btnCloseVideo->SetActive(false);
    // The visible picture is the record that OnVideoPrepared muted the music, so it is tested
    // before being hidden. A video that failed before it was prepared leaves the music alone.
    if (_rawImageSeasonVideo->IsActive()) SoundManager::ResumeMusic();
    _rawImageSeasonVideo->SetActive(false);
    _videoPlayer->Stop();
    _btnPlayVideo->SetInteractable(true);
    _btnWatchTrailer->SetInteractable(true);
}

// Without this, a window disabled in the middle of the trailer would leave the music muted.
void SeasonMenuWindow::OnDisable() {
    StopVideo();
}

void SeasonMenuWindow::Send(const std::string& event) {
    AnalyticsDispatcher::SendEvent(event);
}
