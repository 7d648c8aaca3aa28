/*
 * Sends the analytics events of play through EventTrack and, for the tutorial steps, through
 * TrackProgressionEvent. StartLevel and AddToTroopQueue send nothing: they only note state in the
 * session part PlayTally, which later events read. StartLevel therefore has to run before the
 * attack and question events of a level, and AddToTroopQueue before SendTroopQueue. Opponents are
 * named by pseudonym only.
 */
#include "api/Player.h"
#include "core/Session.h"
#include "engine/json/Json.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "records/AttackRecord.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/Pseudonym.h"

// The events of battles, heroes, reading and the tutorial.

using Brimwold::Analytics::ProgressionEventType;

namespace {

// One kind of troop waiting to be reported. The id tells the kinds apart, while the event itself
// carries only the name and the amount.
struct QueuedTroops {
    std::string analyticsId;
    std::string name;
    int amount = 0;
};

/// What the events of the signed-in game's play remember between them.
struct PlayTally {
    /// Whether a campaign level is on.
    bool isSinglePlayer = false;
    std::vector<QueuedTroops> itemsAcquired;
};

// The campaign flag wins over isFriend, and only a battle that is neither gets a difficulty. A
// matchmakingDiff of 1 gives "easy" and 4 gives "nightmare"; 0 or 5 lies outside the table and
// gives an empty text.
const char* AttackType(bool isFriend) {
    if (Session::Read<PlayTally>().isSinglePlayer) return "Singleplayer";
    if (isFriend) return "Friend Battle";
    constexpr std::array Difficulties{"easy", "normal", "hard", "nightmare"};
    const int difficulty = Session::Read<SceneState>().matchmakingDiff;
    return difficulty >= 1 && difficulty <= std::ssize(Difficulties) ? Difficulties[difficulty - 1] : "";
}

// A heroId of -1 marks an ordinary troop. Item 3 with quantity 2, followed by hero 7, gives
// "troopID: 3, quantity: 2, heroID: 7"; a hero is listed without a quantity.
std::string DescribeTroops(const std::vector<TroopData>& troops) {
    std::vector<std::string> entries;
    for (const TroopData& troop : troops) {
        entries.push_back(troop.heroId == -1 ? fmt::format("troopID: {}, quantity: {}", troop.itemId, troop.quantity)
                                             : fmt::format("heroID: {}", troop.heroId));
    }
    return Join(entries, ", ");
}

} // namespace

// The flag holds until the next call, so a start with singlePlayer false is what takes later
// events out of campaign mode.
void AnalyticsController::StartLevel(Text /*levelId*/, bool singlePlayer) {
    if (auto* tally = Session::CurrentPart<PlayTally>()) tally->isSinglePlayer = singlePlayer;
}

void AnalyticsController::AddToTroopQueue(Text analytics_id, Text name) {
    auto* tally = Session::CurrentPart<PlayTally>();
    if (!tally) return;
    // Entries are matched by id, so a second call with the same id raises the amount and keeps the
    // first name. Queueing ids a, b, a leaves a with 2 and b with 1, in the order they first came.
    const auto troops = std::ranges::find(tally->itemsAcquired, analytics_id, &QueuedTroops::analyticsId);
    if (troops == tally->itemsAcquired.end())
        tally->itemsAcquired.push_back({analytics_id, name, 1});
    else
        ++troops->amount;
}

void AnalyticsController::SendTroopQueue() {
    auto* tally = Session::CurrentPart<PlayTally>();
    if (!tally) return;
    // The exchange empties the queue before the first event goes out, so each troop is reported
    // once and a second call with nothing queued in between sends nothing.
    for (const QueuedTroops& troops : std::exchange(tally->itemsAcquired, {}))
        EventTrack("Train_Figments", {{"numberToTrain", troops.amount}, {"figmentType", troops.name}});
}

// A nonzero rarozSpentOnLvl decides the currency, and the XP cost is then left out. The Raroz cost
// is sent as a number but the XP cost as text: lvl 4 with 0 Raroz and 250 XP gives newLevel 5,
// currency "XP" and upgradeCost "250".
void AnalyticsController::UpgradeHero(int lvl, Text heroName, int rarozSpentOnLvl, int xpSpentOnLvl) {
    const bool bought = rarozSpentOnLvl != 0;
    EventTrack("Hero_Upgraded", {{"newLevel", lvl + 1},
                                 {"hero", heroName},
                                 {"currency", bought ? "Raroz" : "XP"},
                                 {"upgradeCost", bought ? Json(rarozSpentOnLvl) : Json(std::to_string(xpSpentOnLvl))}});
}

// Without a hero name there is no event. A replacedHeroId of -1 means the slot was empty, and
// heroReplaced then holds a text instead of a number.
void AnalyticsController::EquipHero(const std::optional<std::string>& heroName, int replacedHeroId) {
    if (!heroName) return;
    const Json replaced = replacedHeroId == -1 ? Json("No hero replaced") : Json(replacedHeroId);
    EventTrack("Hero_Equipped", {{"hero", *heroName}, {"heroReplaced", replaced}});
}

// Shares AttackID with ChallengeEnd, which lets the start and the end of one battle be matched.
// PlayerChallenged is empty when no pseudonym key is configured.
void AnalyticsController::ChallengeStarted(const AttackRecord& attackData, bool isFriend) {
    EventTrack("Challenge_Started", {{"PlayerChallenged", Pseudonym(attackData.defenderUsername)},
                                     {"AttackID", attackData._id},
                                     {"AttackType", AttackType(isFriend)},
                                     {"numberOfShards", attackData.attackerTotalShards}});
}

// AttackType is worked out anew from the session here, not remembered from the start event, so the
// two agree only while the campaign flag and the difficulty stay unchanged during the battle.
void AnalyticsController::ChallengeEnd(bool won, const AttackRecord& attackData, bool isFriend) {
    EventTrack("Challenge_Ended", {{"AttackID", attackData._id},
                                   {"PlayerChallenged", Pseudonym(attackData.defenderUsername)},
                                   {"EndState", won ? "Attack Won" : "Attack Lost"},
                                   {"AttackType", AttackType(isFriend)},
                                   {"AttackDuration", JsonFloat(attackData.secondsAttacked)},
                                   {"numberOfShards", attackData.attackerTotalShards},
                                   {"TroopsUsed", DescribeTroops(attackData.troopsExpended)}});
}

void AnalyticsController::SPChapterChallengeComplete(Text chapter) {
    EventTrack("SP_Chapter_Challenge_Completed", {{"chapter", chapter}});
}

// The attacker's name is only compared with the player's own; what leaves the game is the yes or
// no.
void AnalyticsController::EnterReplay(Text attackId, const AttackRecord& attackData) {
    EventTrack("Challenge_Replay",
               {{"AttackID", attackId}, {"isAttacker", attackData.attackerUsername == Player::GetUsername()}});
}

void AnalyticsController::TakeRevenge() {
    EventTrack("Revenge_Taken");
}

void AnalyticsController::NextAttackScene() {
    EventTrack("Challenge_Skipped");
}

void AnalyticsController::UnlockHero(Text heroType, int heroId, Text heroName, Text spellType, int tier,
                                     int totalHeroesUnlocked) {
    EventTrack("HERO Unlock Hero", {{"heroType", heroType},
                                    {"spellType", spellType},
                                    {"tier", tier},
                                    {"heroId", heroId},
                                    {"heroName", heroName},
                                    {"totalHeroesUnlocked", totalHeroesUnlocked}});
}

// Uses the same names for the five hero properties as the unlock event, so both can be grouped by
// heroId or tier.
void AnalyticsController::SeeHero(Text heroType, int heroId, Text heroName, Text spellType, int tier) {
    EventTrack(
        "HERO See Hero",
        {{"heroType", heroType}, {"spellType", spellType}, {"tier", tier}, {"heroId", heroId}, {"heroName", heroName}});
}

void AnalyticsController::ClickSelectedHeroSlot(int slotNum, bool heroAlreadyEquipped, bool locked) {
    EventTrack("HERO Selected Slot Clicked",
               {{"heroSlot", slotNum}, {"heroEquippedInSlot", heroAlreadyEquipped}, {"slotLocked", locked}});
}

void AnalyticsController::ClickHero(Text heroType, int lvl, int heroId, Text heroName, Text spellType, bool hasPiece,
                                    bool isUnlocked, int tier) {
    EventTrack("HERO Click Hero", {{"heroId", heroId},
                                   {"heroName", heroName},
                                   {"heroType", heroType},
                                   {"tier", tier},
                                   {"lvl", lvl},
                                   {"spellType", spellType},
                                   {"hasPiece", hasPiece},
                                   {"isUnlocked", isUnlocked}});
}

void AnalyticsController::SendQuestionAttempt(const QuestionFacts& question, bool isCorrect, int clicks) {
    Properties properties{{"questionId", question.questionId}};
    // An absent passage leaves its property out altogether, whereas an absent assignment is sent
    // as an explicit null below.
    if (question.passageId) properties["passageId"] = *question.passageId;
    // A question that belongs to an assignment is reported with isSinglePlayer false even while a
    // campaign level is on.
    properties.update({{"assignmentId", question.assignmentId ? Json(*question.assignmentId) : Json()},
                       {"isCorrect", isCorrect},
                       {"isTimeBoosted", Session::Read<SceneState>().IsTimeBoostActive()},
                       {"isSinglePlayer", Session::Read<PlayTally>().isSinglePlayer && !question.assignmentId},
                       {"questionType", question.questionType},
                       {"currentStreak", DataBaseManager::GetQStreak()},
                       {"clicksBetween", clicks},
                       {"usedTTS", question.usedTTS},
                       {"readingLevel", JsonFloat(Player::GetReadinglevel(false))}});
    // The outcome is part of the event key as well as a property, so right and wrong answers
    // arrive as two different events.
    EventTrack("Question_Attempt:" + FormatBool(isCorrect), properties);
}

void AnalyticsController::SPChapterRead(Text chapter, float readingLevel) {
    EventTrack("SP_Chapter_Read", {{"chapter", chapter}, {"readingLevel", JsonFloat(readingLevel)}});
}

void AnalyticsController::ReviewAnswer() {
    EventTrack("Review_Answer", {});
}

void AnalyticsController::ExitQW() {
    EventTrack("Exit_Question_Window", {});
}

void AnalyticsController::FinishPassage(int passageId, Text passageStatus) {
    EventTrack("Passage_Completed", {{"passageId", passageId},
                                     {"passageStatus", passageStatus},
                                     {"readingLevel", JsonFloat(Player::GetReadinglevel(false))}});
}

void AnalyticsController::TutorialResume(int step) {
    EventTrack("Tutorial_Resume", {{"tutorialStep", step}});
}

// Start and Completed events share the key "Tutorial"; the step number in the properties is what
// pairs them.
void AnalyticsController::TutorialStep(int step) {
    TrackProgressionEvent(ProgressionEventType::Start, "Tutorial", {{"tutorialStep", step}});
}

void AnalyticsController::TutorialStepEnd(int step) {
    TrackProgressionEvent(ProgressionEventType::Completed, "Tutorial", {{"tutorialStep", step}});
}
