// What the server models' rewards do to the saved base: the login reward of the day, the chests, the weekly reward and
// the campaign's prizes are granted into it, and the notes that they have been earned are kept in its queues.

#include "api/LoginChallenge.h"
#include "api/Player.h"
#include "api/RewardBox.h"
#include "api/World.h"
#include "api/endpoints/RewardBoxAPI.h"
#include "api/endpoints/WorldAPI.h"
#include "core/Constants.h"
#include "core/PlayReports.h"
#include "core/Session.h"
#include "core/notices/NotifAlertController.h"
#include "core/windows/UIManager.h"
#include "state/DataBaseManager.h"
#include "state/QueuesController.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

namespace Marrowbright::API {

namespace {

constexpr int DaysInCycle = 7;

// Queues the notice and plays the queue at once. Day 1 gets the welcome text; day 3 reads "3 days
// in a row! Come back tomorrow for more!".
void Announce(int day, const RewardPtr& reward) {
    const auto text = day == 1 ? "First day! Come back every day for more rewards!"
                               : fmt::format("{} days in a row! Come back tomorrow for more!", day);
    NotifAlertController::AddNotifToQueue("Login Reward Earned!", text, Common::HelpActions::OpenLoginReward, reward);
    NotifAlertController::PlayQueue();
}

// The result can be null when nothing has been drawn, so callers test it before they read through
// it.
const RewardPtr& Drawn(bool member) {
    const auto& kept = RewardBox::Read();
    return member ? kept.currentMemberReward : kept.currentStandardReward;
}

} // namespace

// Gives the reward at most once per signed-in game: `loginRewardEarned` bars each later call.
void LoginChallenge::EarnTodaysReward(bool showWindow) {
    Log::Info("Earning login reward");
    const auto& loginRewards = GetLoginRewards();
    auto* kept = Session::CurrentPart<State>();
    // Nothing is touched until all four conditions hold. A table that has not arrived yet leaves
    // the flag unset, so a later call can still earn the reward.
    if (!kept || !Player::IsFirstDailyLogin() || loginRewards.empty() || kept->loginRewardEarned) return;
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->ResetTimeBoost();
    // The flag is set before the table is looked up, so a day without an entry also counts as
    // dealt with and is warned about once.
    kept->loginRewardEarned = true;
    QueuesController::SetPurchaseAttackQueue(0);

    // The streak counts from 1 and the table from 0: a streak of 3 gives position 2, the third
    // entry. A streak of 0 gives -1, which the next check turns away.
    const int position = Player::GetLoginInARow(DaysInCycle) - 1;
    if (position < 0 || position >= std::ssize(loginRewards) || !loginRewards[position].reward)
        return Log::Warning("There is no login reward for day {}", position + 1);
    // The table serves every player, so the inventory gets a copy.
    const auto reward = MakeReward(*loginRewards[position].reward);
    if (showWindow) Announce(loginRewards[position].day, reward);
    DataBaseManager::AddRewards(reward->GetSceneRewardData(), true);
}

// Hands back the copy whether or not it went into the inventory, so the caller can show it either
// way. Without a draw the result is a blank reward, and nothing is saved or reported.
RewardPtr RewardBox::GetAndSaveReward(bool member) {
    if (!Drawn(member)) return MakeReward();
    // A draw is granted again when the next one fails, and each grant must be a reward of its own.
    const auto reward = MakeReward(*Drawn(member));
    // Every chest of the tutorial holds the guide's head, which the child owns once.
    const bool ownedAlready = Player::IsInTutorial() && reward->isInPlayersRewards();
    // A member gets whatever was drawn. Anyone else gets it only if it is not premium; a premium
    // one is still reported and returned below.
    if (!ownedAlready && (member || !reward->isPremium))
        DataBaseManager::AddRewards(reward->GetSceneRewardData(), true);
    PlayReports::Current().RewardAcquired(*reward, false, false);
    return reward;
}

void RewardBox::GetWeeklyReward() {
    RewardBoxAPI::GetWeeklyReward([](int status, const std::string& text) {
        const auto reward = RewardBox::ReadReward(status, text);
        if (!reward) return Log::Info("No Weekly Reward Response");
        // A week of -1 means that the answer carries nothing to earn. A week already noted as
        // earned is turned down as well, and in both cases the kept reward is cleared.
        const bool toBeEarned =
            reward->weeklyRewardWeek != -1 &&
            !QueuesController::HasEarnedWeeklyReward(reward->weeklyRewardWeek, reward->weeklyRewardYear);
        // Looked up when the answer arrives and not before the request, because the player can
        // have signed out in between; the answer is then dropped.
        auto* kept = Session::CurrentPart<RewardBox::State>();
        if (!kept) return;
        kept->currentWeeklyReward = toBeEarned ? reward : nullptr;
        if (toBeEarned) UIManager::ShowGiveawayWindow();
    });
}

void RewardBox::IncrementWeeklyReward() {
    auto* kept = Session::CurrentPart<RewardBox::State>();
    if (!kept) return;
    // The step counts even while no weekly reward is kept, so one that arrives late is earned at
    // the next step. With a need of 3, the first two calls return here and the third goes on.
    if (++kept->currentWeeklyRewardProgress < weeklyRewardProgressNeeded || !kept->currentWeeklyReward) return;
    // Emptying the slot makes the next call stop at the check above, so the reward is granted
    // once; the local pointer keeps it alive for the rest.
    const auto reward = std::exchange(kept->currentWeeklyReward, nullptr);
    // The reward goes first, so that one save carries both it and the note that it has been earned.
    DataBaseManager::AddRewards(reward->GetSceneRewardData(), false);
    QueuesController::EarnWeeklyReward(reward->weeklyRewardWeek, reward->weeklyRewardYear);
    OnWeeklyRewardEarned.Raise(reward);
}

// The catalogue keeps ids as text, so 7 is looked up as "7". The pointer leads into the
// catalogue's own list and is not the caller's to free; null means no such box.
const RewardBoxData* RewardBox::GetRewardBoxById(int id) {
    const auto& boxes = Items::AllItems().rewardBoxes;
    const auto found = std::ranges::find(boxes, std::to_string(id), &RewardBoxData::id);
    return found == boxes.end() ? nullptr : &*found;
}

} // namespace Marrowbright::API

namespace {

// When one attempt earns several prizes, all are added, but the title of the last one stands.
void GrantPrize(const RewardData& prize, std::string title) {
    if (auto* world = World::Edit()) {
        world->currentRewardTitle = std::move(title);
        world->showRewards = true;
    }
    DataBaseManager::AddRewards(prize, true);
    World::AddCurrentRewards(prize);
}

// `progress` must belong to `config`, since a prize is due only if raising it moves the world's
// total.
void RaiseBadges(World::WorldConfig& config, World::LevelProgress& progress, int badges) {
    const int before = config.worldProgress.GetBadgesEarned();
    // A replay never lowers the best result: with 2 badges kept, earning 1 leaves 2 and earning 3
    // makes it 3.
    progress.badgesEarned = std::max(progress.badgesEarned, badges);
    const int after = config.worldProgress.GetBadgesEarned();
    for (const auto& [threshold, prize] : {std::pair{Constants::halfWorldBadges, &config.world.halfBadges},
                                           std::pair{Constants::allWorldBadges, &config.world.allBadges}}) {
        // Only the attempt that crosses a threshold is paid. For a threshold of 15, going from 14
        // to 16 grants the prize, while going from 15 to 16 does not. One attempt can cross both.
        if (before < threshold && threshold <= after)
            GrantPrize(*prize, fmt::format("You Earned {} Badges!", threshold));
    }
}

} // namespace

void World::SubmitLevelAttempt(bool win, int badgesEarned, int goldEarned, int elixirEarned) {
    auto* kept = Edit();
    if (!kept) return;
    // Cleared before the level is looked up, so an attempt that stops below does not show the
    // prizes of the one before.
    kept->currentRewards = {};
    kept->currentRewardTitle.clear();
    auto* world = CurrentWorld();
    const auto& level = kept->currentLevel;
    auto* progress = world && level ? world->GetLevelProgress(level->level) : nullptr;
    if (!progress) return;

    if (win) {
        // The exchange marks the level as won and returns the old mark, so this is true for one
        // win only.
        const bool firstWin = !std::exchange(progress->won, true);
        ++progress->timesWon;
        if ((firstWin || Player::IsInternalAdmin()) && level->rewards)
            GrantPrize(*level->rewards, fmt::format("You Beat {}!", level->name));
    }
    // Runs after a defeat too, and after the prize for winning, whose title a badge prize
    // replaces.
    RaiseBadges(*world, *progress, badgesEarned);
    // These add up over all attempts, whereas the badges keep the best one.
    progress->goldEarned += goldEarned;
    progress->elixirEarned += elixirEarned;

    // The server gets the figures of this attempt alone, not the totals. The progress here has
    // already changed, and a failed answer is only logged.
    WorldAPI::SubmitLevelAttempt(world->world.worldId,
                                 {{"levelId", level->level},
                                  {"win", win},
                                  {"badgesEarned", badgesEarned},
                                  {"goldEarned", goldEarned},
                                  {"elixirEarned", elixirEarned}},
                                 [](int status, const std::string&) {
                                     IsSuccess(status) ? Log::Info("Updated") : Log::Error("Error Updating");
                                 });
}
