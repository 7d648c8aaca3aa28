/*
 * Decides whether popups, hints and one-time offers are due, mostly by named counters that
 * DataBaseManager keeps in the base. The popups and hints test the player's stage first and call
 * FirstTime() last, since it uses up the single chance; the other way round, a popup that came too
 * early would be lost for good. What is due goes out through the events of the present run, or
 * straight to UIManager for the leaderboard and the rating. The conversion of Vevada has no
 * counter and depends on what is in storage.
 */
#include "state/QueuesController.h"

#include "api/AuditTrails.h"
#include "api/BaseView.h"
#include "api/Player.h"
#include "api/PlayerVUviro.h"
#include "core/GameRun.h"
#include "core/PlayReports.h"
#include "core/Session.h"
#include "core/boot/UIController.h"
#include "core/windows/UIManager.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Numbers.h"
#include "state/DataBaseManager.h"
#include "state/ExperimentFlags.h"
#include "state/SceneState.h"
#include "state/TutorialProgress.h"

namespace {

constexpr auto SelectedHeroesKey = "has_selected_heroes";
constexpr auto PurchaseAttackKey = "attack_purchase_today";
constexpr double VUviroPerVevada = 0.4;

/// The counter goes up first, so that a window which asks again while it opens gets a no.
bool FirstTime(const std::string& key) {
    if (DataBaseManager::GetQueue(key) > 0) return false;
    // IncQueue() also saves at once, so the chance is gone even if no window opens afterwards.
    DataBaseManager::IncQueue(key, 1);
    return true;
}

// True as well for players who are out of the tutorial altogether.
bool IsPastTutorialPartOne() {
    return !Player::IsInTutorial() || TutorialProgress::PartOneFinished();
}

/// Hints are for beginners who have left the tutorial. True the one time that this one counts.
bool CountHint(const std::string& key, int lastTownHallLvl) {
    return !Player::IsInTutorial() && Session::Read<SceneState>().townHallLvl <= lastTownHallLvl && FirstTime(key);
}

/// Before the game has started nothing is due, as nobody would open it.
template <auto event, class... Given>
void Raise(Given&&... args) {
    // `event` is a pointer to a member of Due, fixed at compile time. Without a run this does
    // nothing, whereas Events() throws.
    if (auto* due = GameRun::CurrentPart<QueuesController::Due>()) (due->*event).Raise(std::forward<Given>(args)...);
}

} // namespace

QueuesController::Due& QueuesController::Events() {
    auto* due = GameRun::CurrentPart<Due>();
    if (!due) throw std::logic_error("nothing is due before the game has started");
    return *due;
}

void QueuesController::SetQueues() {
    SetVevadaConvertQueue();
    SetLeaderboardPopupQueue();
}

void QueuesController::SetVevadaConvertQueue() {
    const int vevada = Session::Read<SceneState>().numberOfVevadaInStorage;
    if (Player::IsInTutorial() || vevada <= 0) return;
    // Rounded up in the player's favour: 7 Vevada make 2.8 and give 3, and a single one still
    // gives 1.
    const int vuviro = CeilToInt(vevada * VUviroPerVevada);
    // The storage is emptied only after the credit has succeeded, so a failure leaves the Vevada
    // for the next call. Both amounts are copied at the start, so exactly what was converted is
    // consumed.
    const auto finish = [vevada, vuviro](bool converted) {
        if (!converted) return;
        if (auto* base = BaseView::Current()) base->ConsumeConvertedVevada(vevada);
        Raise<&Due::OnConversionPopupDue>("raroz-popup.png");
        // The balance is read after the credit, so the one before it is found by subtraction: 103
        // now with 3 added means 100 before.
        const int balance = PlayerVUviro::GetNumOfVUviro();
        PlayReports::Current().VevadaConverted(vevada, balance - vuviro, balance);
    };
    PlayerVUviro::AddFreeVUviro(vuviro, finish, PlayerVUviro::Source::Conversion,
                                PlayerVUviro::Item::ConvertedFromVevada);
}

void QueuesController::SetLeaderboardPopupQueue() {
    if (!Player::IsInTutorial() && FirstTime("leaderboard_popup")) UIManager::ShowLeaderboardPopup();
}

void QueuesController::SetSeasonStartEndPopupQueue(float seasonId, const SeasonPopup& start) {
    if (!IsPastTutorialPartOne() || start.image.empty() || !FirstTime(start.key)) return;
    PlayReports::Current().SeasonStarted(seasonId);
    Raise<&Due::OnSeasonStartPopupDue>(start.image);
}

void QueuesController::SetSeasonTierPopupQueue(const std::vector<SeasonPopup>& tiers) {
    if (!IsPastTutorialPartOne()) return;
    for (const auto& tier : tiers) {
        // Each tier has its own counter, so several can come up in one call. Those without a key
        // are passed over, as they would all share one counter.
        if (!tier.image.empty() && !tier.key.empty() && FirstTime(tier.key))
            Raise<&Due::OnSeasonTierPopupDue>(tier.image);
    }
}

void QueuesController::SetSeasonTrailerQueue() {
    // Called for its side effect: GetQueue() creates the counter at 0 if it is missing.
    if (IsPastTutorialPartOne() && Player::Read().firstGetMeOfSession) GetQueue(Constants::queue_season_arrived);
}

void QueuesController::SetHelpResourceQueue(Common::Resource resource) {
    // The name of the resource is part of the key, so each resource has its own hint.
    CountHint("resource_help" + EnumName(resource), 4);
}

void QueuesController::SetHelpBuildQueue() {
    if (CountHint("build_help", 4)) Raise<&Due::OnHelpDue>(Common::StepSets::BuildBuildings);
}

void QueuesController::SetHelpChallengeQueue() {
    CountHint("challenge_help", 3);
}

void QueuesController::SetHelpUpgradeBuildingQueue() {
    if (CountHint("upgradebuilding_help", 3)) Raise<&Due::OnHelpDue>(Common::StepSets::UpgradeBuildings);
}

void QueuesController::SetHelpTimeQueue() {
    if (CountHint("time_help", 3)) Raise<&Due::OnHelpDue>(Common::StepSets::Time);
}

void QueuesController::SetHelpOverallGoalQueue() {
    // Doesn't use CountHint(), because this one may already count when part one of the tutorial is
    // finished.
    if (IsPastTutorialPartOne() && Session::Read<SceneState>().townHallLvl <= 3) FirstTime("overallgoal_help");
}

void QueuesController::SetHelpTrainTroopQueue() {
    CountHint("train_troop_help", 3);
}

void QueuesController::SetRateRequestQueue() {
    // During school time the counter is not touched, so the request can still come later.
    if (Player::IsInTutorial() || UIController::GetTimeOfDay() == Common::TimeOfDay::School) return;
    if (FirstTime(Constants::queue_rate_request)) UIManager::ShowRateRequest();
}

void QueuesController::ShowIntroductionIfFirstTime(ExplainableFeature feature, bool shouldReopenOptions) {
    const auto& flags = Session::Read<ExperimentFlags>().values;
    const auto variant = flags.find(AuditTrails::Events::TutorialExperimentStarted);
    // Players without a variant, or with another one, get no introduction and use up no counter.
    if (variant == flags.end() || variant->second != "experimental") return;
    // The enumerator's name is part of the saved key, so renaming one would introduce that feature
    // again.
    if (FirstTime("feature_intro_" + EnumName(feature))) Raise<&Due::OnIntroductionDue>(feature, shouldReopenOptions);
}

bool QueuesController::HasSelectedHeroes() {
    return GetQueue(SelectedHeroesKey) > 0;
}

void QueuesController::SelectedHeroes() {
    SetQueue(SelectedHeroesKey, 1);
}

bool QueuesController::HasSeenFeature(const std::string& feature) {
    return GetQueue(feature) > 0;
}

void QueuesController::SeeFeature(const std::string& feature) {
    SetQueue(feature, 1);
}

std::string QueuesController::GetWeeklyRewardKey(int week, int year) {
    // Week 5 of 2030 gives "week-5-2030"; the year keeps it apart from week 5 of the next.
    return fmt::format("week-{}-{}", week, year);
}

bool QueuesController::HasEarnedWeeklyReward(int week, int year) {
    return GetQueue(GetWeeklyRewardKey(week, year)) > 0;
}

void QueuesController::EarnWeeklyReward(int week, int year) {
    SetQueue(GetWeeklyRewardKey(week, year), 1);
}

bool QueuesController::CanPurchaseAttack() {
    // Any positive value closes the purchase, and setting the counter back to 0 opens it again.
    return GetQueue(PurchaseAttackKey) <= 0;
}

void QueuesController::SetPurchaseAttackQueue(int num) {
    SetQueue(PurchaseAttackKey, num);
}

int QueuesController::GetQueue(const std::string& key) {
    return DataBaseManager::GetQueue(key);
}

void QueuesController::SetQueue(const std::string& key, int value) {
    DataBaseManager::SetQueue(key, value, true);
}
