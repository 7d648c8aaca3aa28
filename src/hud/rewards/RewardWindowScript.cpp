/*
 * Runs the reward window from an offer or a request to the celebration. Two things go on side by
 * side: BoxRewards draws and grants, and a routine plays the animation; they meet in `reward`,
 * which Receive fills and AwaitReward waits for, so either may finish first. Rewards that are
 * already granted skip this and go straight to ShowReward. Callbacks that touch the window are
 * wrapped in WhileAlive, while work that must happen even after it has closed stays outside.
 */
#include "hud/rewards/RewardWindowScript.h"

#include "api/RewardBox.h"
#include "core/Session.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowRoles.h"
#include "hud/inventory/RewardsMenuWindowScript.h"
#include "hud/prices/RAroz.h"
#include "hud/rewards/BoxRewards.h"
#include "scene/SceneManager.h"
#include "state/SceneState.h"
#include "telemetry/AnalyticsController.h"

namespace {

constexpr float SecondsBeforeBoxOpens = 1.5f;
constexpr float SecondsOnShow = 4;
constexpr int DayBoxId = 5;
constexpr int NightBoxId = 6;
constexpr int OpenLoginChallenge = 0;

void PlayIntro(SkeletonView& view) {
    view.GetSkeleton().Play("intro", false);
    view.GetSkeleton().Queue("idle", true);
}

bool IsShopOpen() {
    return bool(UIManager::Find("ShopWindow"));
}

} // namespace

void RewardWindowScript::Awake() {
    instance = this;
    standardButton->OnClick.Add(this, [this] { ChooseChest(false); });
    bonusButton->OnClick.Add(this, [this] { ChooseChest(true); });
    equipButton->OnClick.Add(this, &RewardWindowScript::OnClickEquip);
    actionButton->OnClick.Add(this, &RewardWindowScript::ClickActionButton);
    rewardItem->Onclick = WhileAlive([this] { ClickRewardItem(); });
}

void RewardWindowScript::InitBattleBoxes(const std::string& source) {
    Log::Debug("Offering chests for a {}", source);
    clickEnabled = true;
    chests->SetActive(true);
    titleArt->SetActive(true);
    for (const auto& view : {titleArt.Get(), standardChest.Get(), bonusChest.Get()}) PlayIntro(*view);
    RewardBox::GetNextRewardIfNeeded(true);
}

void RewardWindowScript::ChooseChest(bool bonus) {
    // The flag is read and cleared in one step, so only the first choice counts. Outside an offer
    // of two chests it is false, which makes the call from Close harmless there.
    if (!std::exchange(clickEnabled, false)) return;
    BoxRewards::OpenChest(bonus, WhileAlive([this](const RewardPtr& drawn, bool kept) {
                              if (kept)
                                  descriptionText->SetText("This chest is stuck! Open it later from your backpack.");
                              Receive(drawn);
                          }));
    // The bonus is requested apart from the chest, so neither waits for the other, and a failed
    // credit only hides the bonus label.
    RAroz::AddBattleBoxReward(WhileAlive([this](std::optional<int> credited) {
        bonusRAroz->SetActive(credited.has_value());
        if (credited) bonusRAroz->SetText(fmt::format("+{}", *credited));
    }));
    (bonus ? bonusButton : standardButton)->SetSelected(true);
    (bonus ? standardButton : bonusButton)->Set("passedOver", true);
    StartRoutine(titleArt->FadeTo(0, 0.3f));
    // The routine waits for the reward itself, whether it has arrived already or is still on its
    // way.
    StartRoutine(OpenChest(bonus ? bonusChest : standardChest));
}

void RewardWindowScript::PurchaseRewardBox(const RewardBoxData& box, bool season) {
    rewardBoxStore = true;
    chests->SetActive(true);
    bonusButton->SetActive(false);
    standardButton->SetSelected(true);
    standardButton->SetText(box.name);
    standardChest->GetSkeleton().SetSkin(box.spineSkin);
    PlayIntro(*standardChest);
    // Started before the request, so that the intro plays while the server draws.
    StartRoutine(OpenStoreBox());

    const auto opened =
        [receive = WhileAlive([this](const RewardPtr& drawn) { Receive(drawn); })](const RewardPtr& drawn) mutable {
            // Lies outside WhileAlive on purpose: the backpack must be drawn afresh even if this
            // window has closed in the meantime.
            if (const auto inventory = RewardsMenuWindowScript::instance) inventory->RenderConsumables();
            receive(drawn);
        };
    season ? BoxRewards::OpenFromInventory(box, opened) : BoxRewards::Buy(box, opened);
}

void RewardWindowScript::OpenRewardBoxById(int id, std::function<void(bool)> settled) {
    rewardBoxStore = true;
    StartRoutine(RevealDailyReward(id));
    const auto opened = [settled, receive = WhileAlive([this](const RewardPtr& drawn) { Receive(drawn); })](
                            const RewardPtr& drawn) mutable {
        // Together with the `useUp` step below, this calls `settled` exactly once. A failed draw
        // never reaches `useUp` and ends here with false; a successful one reports true there,
        // before the reward is granted.
        if (!drawn) settled(false);
        receive(drawn);
    };
    BoxRewards::OpenFromBase(id, [settled] { settled(true); }, opened);
}

void RewardWindowScript::EarnWeeklyReward(RewardPtr weekly) {
    rewardBoxStore = true;
    // Copied before the pointer is moved, because `weekly` may be empty by the time its name is
    // needed.
    const std::string name = weekly->name;
    ShowReward(std::move(weekly), name, "Your weekly reading reward!");
}

void RewardWindowScript::ShowReward(RewardPtr shown, const std::string& titleText,
                                    const std::optional<std::string>& description, int action,
                                    const std::string& actionText) {
    reward = std::move(shown);
    rewardText->SetText(titleText);
    // Without a description the label keeps its text.
    if (description) descriptionText->SetText(*description);
    actionOnClick = action;
    actionButton->SetText(actionText);
    // The default action of -1 hides the button; 0 shows it and leads to the login challenge.
    actionButton->SetActive(action >= 0);
    ShowRewardScreen();
    equipButton->SetActive(reward->category == Common::RewardCategory::Avatar);
}

void RewardWindowScript::Receive(const RewardPtr& drawn) {
    reward = drawn;
    // A null reward comes after Open has alerted the player. Nothing would ever end the wait in
    // AwaitReward, so the window closes.
    if (!reward) Close();
}

Routine RewardWindowScript::AwaitReward() {
    // A reward that is already here skips the waiting sign.
    if (reward) co_return;
    waiting->SetActive(true);
    // The player can leave during a slow request; the grant does not depend on the window.
    closeButton->SetActive(true);
    co_await WaitUntil([this] { return reward != nullptr; });
    waiting->SetActive(false);
}

Routine RewardWindowScript::OpenStoreBox() {
    // Holds the box shut for its whole intro and 1.5 seconds more, even if the reward comes
    // sooner: an intro of 2 seconds makes 3.5.
    co_await WaitSeconds(standardChest->GetSkeleton().Duration("intro") + SecondsBeforeBoxOpens);
    co_await OpenChest(standardChest);
}

// The chest is passed by value, so the routine keeps its own Ref across the waits. It needs
// `reward` from the first wait on, and closes the window by itself after four seconds on show.
Routine RewardWindowScript::OpenChest(Ref<SkeletonView> chest) {
    co_await AwaitReward();
    chest->GetSkeleton().Play("opened", false);
    SoundManager::PlaySFX(SoundCollection::ChestOpen, false, 0.6f);
    co_await WaitSeconds(chest->GetSkeleton().Duration("opened") + 0.1f);
    ShowRewardScreen();
    AnalyticsController::ClickRewardBox(reward.get(), true, DetectHowChestEarned());
    co_await WaitSeconds(SecondsOnShow);
    Close();
}

Routine RewardWindowScript::RevealDailyReward(int boxId) {
    co_await AwaitReward();
    // Passing the label's own text leaves the title as it is. Unlike a chest, a daily reward stays
    // until something closes the window.
    ShowReward(reward, rewardText->Text());
    // Only ids 5 and 6 are reported; any other box is revealed in the same way, but without an
    // event.
    if (boxId == DayBoxId || boxId == NightBoxId)
        AnalyticsController::ClickRewardBox(reward.get(), true, boxId == DayBoxId ? "Day Box" : "Night Box");
}

// Needs `reward` to be set, as it reads the tier.
void RewardWindowScript::ShowRewardScreen() {
    chests->SetActive(false);
    titleArt->SetActive(false);
    rewardScreen->SetActive(true);
    closeButton->SetActive(true);
    rewardItem->SetItemInfo(reward);
    // Must follow SetItemInfo, which sets the tier that the glow reads.
    rewardItem->SetGlow();
    rewardItem->SetText(Reward::GetTierText(reward->tier));
    SoundManager::PlaySFX(SoundCollection::SuccessSound, false, 0.6f);
}

std::string RewardWindowScript::DetectHowChestEarned() const {
    const bool inventoryOpen = bool(RewardsMenuWindowScript::instance);
    // For a single box, the other open window tells where it came from, provided that exactly one
    // of the two is open. Chests on offer go by the game mode instead.
    if (rewardBoxStore && inventoryOpen != IsShopOpen())
        return inventoryOpen ? "Opened In Inventory" : "Purchased In Store";
    return Session::Read<SceneState>().gameMode == Common::GameMode::ATTACK ? "Won In Battle" : "Question Streak";
}

void RewardWindowScript::ClickActionButton() {
    if (actionOnClick != OpenLoginChallenge) return;
    UIManager::ShowPlayerMenu();
    // The menu is looked up after it has been opened, and a failed lookup is passed over.
    if (const auto menu = UIManager::Find("PlayerMenu").As<LoginChallengeView>()) menu->ShowLoginChallenge();
    Close();
}

void RewardWindowScript::OnClickEquip() {
    SceneManager::EquipReward(*reward);
    equipButton->SetText("Wearing");
    // One click is enough, and the label now tells the state.
    equipButton->SetInteractable(false);
}

void RewardWindowScript::ClickRewardItem() {
    // In the shop or the hero window a click on the tile does nothing, and this window stays open.
    if (IsShopOpen() || UIManager::Find("HeroWindow")) return;
    ShowRewardsMenuWindowReward(*reward);
    Close();
}

// Closing during an offer of two chests chooses the standard one first, which starts both its draw
// and the VUviro credit. BoxRewards then grants the reward without the window.
void RewardWindowScript::Close() {
    // Chests that are swept away with all other windows have still been earned.
    if (IsAlive()) ChooseChest(false);
    WindowScript::Close();
}
