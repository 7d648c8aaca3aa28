/*
 * Runs the window from which challenges start, with one page for finding an opponent and one for
 * the campaign map. Start picks the page from a flag in the session, restores the chosen
 * difficulty and sets up the badge, the tutorial hints and the price. The attack button goes
 * through its checks, pays the match cost and enters attack mode; another button buys an extra
 * challenge after a confirmation. The difficulty is held both in the session and in the
 * preferences, and SetDiff brings the two and the buttons into line. While DisableClose is set in
 * the guidance state, Close does nothing.
 */
#include "battle/matchmaking/MatchmakingWindowScript.h"
#include "core/Session.h"
#include "engine/text/Numbers.h"

#include "api/Attack.h"
#include "api/Player.h"
#include "api/RewardBox.h"
#include "battle/AttackManager.h"
#include "core/Config.h"
#include "core/media/StreamVideo.h"
#include "core/windows/UIManager.h"
#include "engine/storage/Preferences.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "hud/prices/RAroz.h"
#include "hud/rewards/RewardWindowScript.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "state/DataBaseManager.h"
#include "state/QueuesController.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

// Levels run from 1 to this number and index the difficulties array at level - 1, so the number
// must not exceed the array's size.
constexpr int Difficulties = 4;
/// The campaign's short film, served with the pictures.
constexpr auto IntroVideo = "campaign/intro.webm";
/// The key holds the player's name, which keeps to a group of its own.
constexpr auto DifficultyGroup = "difficulty";

void Track(const char* key) {
    AnalyticsDispatcher::TrackWindowEvent(MatchmakingWindowScript::WindowId, key);
}

} // namespace

void MatchmakingWindowScript::Awake() {
    if (!SceneManager::instance) return;
    instance = this;
    attackButton->OnClick.Add(this, &MatchmakingWindowScript::OnAttackButtonClick);
    purchaseButton->OnClick.Add(this, &MatchmakingWindowScript::AttemptPurchaseAttach);
    multiButton->OnClick.Add(this, [this] {
        Track("ClickBtn:Multiplayer");
        ShowMultiPage();
    });
    singleButton->OnClick.Add(this, [this] {
        Track("ClickBtn:SinglePlayer");
        ShowSinglePage();
    });
    attackLogButton->OnClick.Add(this, [] {
        Track("ClickBtn:AttackLog");
        UIManager::ShowAttackLogWindow();
    });
    rankingsButton->OnClick.Add(this, [] {
        Track("ClickBtn:ShardRankings");
        UIManager::ShowShardRankings();
    });
    showcaseButton->OnClick.Add(this, [] {
        Track("ClickBtn:ShowSinglePlayerRewards");
        UIManager::ShowShowcaseWindow();
    });
    videoButton->OnClick.Add(this, &MatchmakingWindowScript::PlaySPIntroVideo);
    debugRewardButton->OnClick.Add(this, [] {
        UIManager::ShowRewardWindow();
        if (RewardWindowScript::instance) RewardWindowScript::instance->InitBattleBoxes("debug");
    });
    // The level is captured by value, so each button keeps its own: the button at index 0 sends 1,
    // the one at index 3 sends 4.
    for (int level = 1; level <= Difficulties; ++level)
        difficulties[level - 1]->OnClick.Add(this, [this, level] { ChangeDifficulty(level); });
}

void MatchmakingWindowScript::Start() {
    loadingOverlay->SetActive(false);
    // The flag is cleared as it is read, so the campaign page opens once for each request and the
    // next opening shows the multiplayer page.
    if (auto* counters = Session::CurrentPart<SceneState>(); counters && std::exchange(counters->isSinglePlayer, false))
        ShowSinglePage();
    else
        ShowMultiPage();
    SceneItems::Live().DeselectSelected();
    // This flag is used up in the same way, so the rewards pop up only once.
    if (auto* world = World::Edit(); world && std::exchange(world->showRewards, false)) UIManager::Open("RewardPopup");
    UpdateAttackBadge();
    if (Player::IsInTutorial()) {
        AnalyticsDispatcher::SendProgressionEvent(Brimwold::Analytics::ProgressionEventType::Completed, "Tutorial", "6",
                                                  "Open_Challenge_Window");
        PrepareTutorialScreen();
    } else {
        matchmakingArrow->SetActive(false);
    }
    RewardBox::GetNextRewardIfNeeded(false);
    debugRewardButton->SetActive(Config::DebugMode());
    QueuesController::SetHelpChallengeQueue();
    purchasePrice->SetPrice(RAroz::GetAttackPrice());
    // The stored difficulty is put into the session on opening, before the player can press
    // attack.
    SetDiff();
}

void MatchmakingWindowScript::OnDestroy() {
    if (instance == this) instance = {};
}

void MatchmakingWindowScript::Close() {
    // This holds for calls from code as well as from the player. Whatever has to close the window
    // must first clear the flag, as a refusal and a successful attack do.
    if (Session::Read<GuidanceState>().DisableClose) return;
    WindowScript::Close();
}

void MatchmakingWindowScript::PrepareTutorialScreen() {
    matchmakingArrow->SetActive(true);
    destroyOnTutorial->SetActive(false);
}

void MatchmakingWindowScript::Refused() {
    // A child who cannot challenge yet must be able to leave and get what is missing.
    if (GuidanceState* guidance = Session::CurrentPart<GuidanceState>()) guidance->DisableClose = false;
}

std::string MatchmakingWindowScript::GetDiffCacheKey() {
    return Player::GetUsername() + "-difficulty";
}

void MatchmakingWindowScript::SetDiff() {
    // With nothing stored this gives 0, which lies outside 1 to 4, so the session keeps the
    // difficulty it has.
    const int stored = Preferences::GetInt(GetDiffCacheKey(), 0, DifficultyGroup);
    if (auto* counters = Session::CurrentPart<SceneState>(); counters && stored >= 1 && stored <= Difficulties)
        counters->matchmakingDiff = stored;
    // The buttons are marked from the session, not from the stored value, so they show the level
    // in force even when nothing valid is stored.
    for (int level = 1; level <= Difficulties; ++level)
        difficulties[level - 1]->SetSelected(level == Session::Read<SceneState>().matchmakingDiff);
}

void MatchmakingWindowScript::ChangeDifficulty(int val) {
    Log::Info("Got Diff: {}", val);
    // A level outside the range is dropped before it can reach the session or the preferences.
    if (val < 1 || val > Difficulties) return;
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->matchmakingDiff = val;
    // The new value has to be stored before SetDiff runs, because SetDiff copies the stored value
    // back into the session and would otherwise undo the choice.
    Preferences::SetInt(GetDiffCacheKey(), val, DifficultyGroup);
    SetDiff();
}

void MatchmakingWindowScript::ShowMultiPage() {
    multiButton->SetSelected(true);
    singleButton->SetSelected(false);
    multiPage->SetActive(true);
    singlePage->SetActive(false);
    // The counts, the waiting time and the cost are read anew each time the page is shown, so
    // calling this again is also how the page is refreshed.
    attackCount->SetText(fmt::format("{}/{}", SceneManager::GetNumAttacks(), Session::CurrentRules().maxAttacks));
    timeToAttack->SetValueByMinutes(DataBaseManager::GetAttackData().minsTillAttack);
    numShards->SetText(FormatN0(Player::GetShards()));
    matchCost->SetText(FormatN0(AttackManager::GetMatchCost()));
}

void MatchmakingWindowScript::ShowSinglePage() {
    // The refusal comes before any tab or page is changed, so the player stays on the page they
    // were on.
    if (Player::IsInTutorial()) return UIManager::ShowAlert("You can play Single Player after the Tutorial!", 5);
    multiButton->SetSelected(false);
    singleButton->SetSelected(true);
    multiPage->SetActive(false);
    singlePage->SetActive(true);
    // The map is loaded on each visit to the page, after the page has been made active.
    worldBuilder->Load();
}

void MatchmakingWindowScript::OnAttackButtonClick() {
    Track("ClickBtn:Attack");
    // The checks that cost nothing come first: lacking troops or challenges is refused before any
    // gold is taken. Each refusal also lifts the lock on closing.
    if (Session::Read<SceneState>().totalTroopCount <= 0) {
        Refused();
        return HelpfulErrorWindowScript::ShowNeedTroopsAlert();
    }
    // In the tutorial the battle may start with no challenges left.
    if (SceneManager::GetNumAttacks() <= 0 && !Player::IsInTutorial()) {
        Refused();
        return HelpfulErrorWindowScript::ShowNeedNoAttacksAlert();
    }
    // This both tests and pays. From here on the gold is spent, so no further refusal may follow.
    if (!SceneManager::ConsumeResource(Common::Resource::Gold, AttackManager::GetMatchCost(),
                                       AnalyticsController::ResourceSourceTypes::Battle,
                                       AnalyticsController::ResourceItemID::Attack)) {
        Refused();
        return UIManager::ShowAlert(NotEnoughZodev, 3);
    }
    if (GuidanceState* guidance = Session::CurrentPart<GuidanceState>()) guidance->DisableClose = false;
    // An empty name means that no particular opponent is asked for, unlike a revenge, which passes
    // one.
    SceneManager::EnterAttackMode({}, false);
}

void MatchmakingWindowScript::AttemptPurchaseAttach() {
    Track("ClickBtn:PurchaseAttack");
    if (!QueuesController::CanPurchaseAttack())
        return UIManager::ShowAlert("You can only purchase 1 challenge a day! Come back tomorrow to purchase another!",
                                    7);
    // With 4 challenges left, one more can be bought to make 5; with 5, the purchase is refused.
    if (SceneManager::GetNumAttacks() > 4) return UIManager::ShowAlert("You already have 5 Challenges!", 4);
    const int price = RAroz::GetAttackPrice();
    // This check spares the player a confirmation they could not pay for. The payment itself is
    // tested again when it is made.
    if (!SceneManager::EnoughResources(price, Common::Resource::RAroz))
        return UIManager::ShowAlert("Not enough VUviro!", 4);
    UIManager::ShowConfirm(
        "Are you sure you want to purchase a challenge? You only can do this once a day!", WhileAlive([this] {
            // The price is worked out again at the moment of confirming, since time may have
            // passed while the question was open.
            SceneManager::ConsumeResource(
                Common::Resource::RAroz, RAroz::GetAttackPrice(), AnalyticsController::ResourceSourceTypes::Battle,
                AnalyticsController::ResourceItemID::Challenge, WhileAlive([this](bool success) {
                    Log::Info("Success Purchasing Challenge: {}", success);
                    // A failed payment ends here, so it neither uses up the day's purchase nor
                    // adds a challenge.
                    if (!success) return UIManager::ShowAlert("Not enough VUviro!", 4);
                    QueuesController::SetPurchaseAttackQueue(1);
                    SceneManager::AddAttacks(1);
                    // The page is redrawn after the challenge has been added, so that the count
                    // includes it.
                    ShowMultiPage();
                }),
                "Challenge", fmt::format("Attacks Left-{}", SceneManager::GetNumAttacks()));
        }));
}

void MatchmakingWindowScript::UpdateAttackBadge() {
    // The attack log calls this too, once its defences have been reported as seen, so the badge is
    // counted afresh.
    const int unseen = Attack::GetUnseenAttackNum();
    attackBadge->SetNotif(unseen > 0, unseen);
}

void MatchmakingWindowScript::PlaySPIntroVideo() {
    // The video window is opened first, because the player is reached through StreamVideo's
    // instance; without one, nothing is played.
    UIManager::ShowVideoWindow();
    if (StreamVideo::instance) StreamVideo::instance->PlayVideo(Config::Address("images", IntroVideo));
}
