/*
 * Opens and fills a summary of defences this device has not shown before. The first record in the
 * list decides whether the window opens and whether it stays open. InitFromListOfAttacks picks the
 * records to show, then fills the rows and adds each shown record to running totals, from which
 * the title and the sums are drawn. Filling a row also stores its seen key, which ShouldShowIndex
 * checks, so picking has to be finished before filling begins.
 */
#include "battle/log/DefensePopupWindowScript.h"

#include "api/Attack.h"
#include "api/Player.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Numbers.h"
#include "state/SceneState.h"

namespace {

constexpr Color Gain = Color::Rgb(0x2f9e55);
constexpr Color Loss = Color::Rgb(0xe8574f);

std::string Signed(int number) {
    // Zero and losses need no added sign: 5 gives "+5", 0 gives "0" and -5 gives "-5".
    return number > 0 ? fmt::format("+{}", number) : std::to_string(number);
}

} // namespace

void ShowDefensePopupWindow() {
    if (DefensePopupWindowScript::ShouldShowIndex(Attack::Read().logData.defenses, 0))
        UIManager::Open("DefensePopupWindow");
}

void DefensePopupRow::SetAttackData(const AttackRecord& record) {
    // Shown once on this device, whatever the server says.
    Preferences::SetInt(record.GetSeenCacheKey(), 1);
    shardChange->SetText(Signed(record.defenderShards));
    shardChange->SetColor(DefensePopupWindowScript::GetTextColor(record.defenderShards));
    attackerShardAmount->SetText(std::to_string(record.attackerTotalShards));
    // Another player's name, as plain text.
    username->SetText(record.attackerUsername);
}

bool DefensePopupWindowScript::ShouldShowIndex(const std::vector<AttackRecord>& list, size_t index) {
    // The bounds check comes first, so an empty list or an index past its end gives false without
    // touching a record.
    return index < list.size() && !list[index].seen && !Preferences::HasKey(list[index].GetSeenCacheKey());
}

Color DefensePopupWindowScript::GetTextColor(int number) {
    // The colour is white while no window is open. Otherwise zero counts as a gain.
    if (!instance) return Color{1, 1, 1, 1};
    return number < 0 ? Loss : Gain;
}

void DefensePopupWindowScript::Awake() {
    instance = this;
}

void DefensePopupWindowScript::OnDestroy() {
    if (instance == this) instance = {};
}

void DefensePopupWindowScript::Start() {
    InitFromListOfAttacks(Attack::Read().logData.defenses);
}

void DefensePopupWindowScript::InitFromListOfAttacks(const std::vector<AttackRecord>& list) {
    Log::Info("Initing Defenses");
    // If the first record is not new, the window closes even when later ones are unshown.
    if (!ShouldShowIndex(list, 0)) return Close();
    // The records to show fill the rows from the top; a row without one goes.
    std::vector<const AttackRecord*> shown{&list[0]};
    // Only as many records are looked at as there are rows. With three rows, if record 1 was shown
    // before, records 0 and 2 fill the first two rows and the third is hidden.
    for (size_t index = 1; index < rows.size(); ++index)
        if (ShouldShowIndex(list, index)) shown.push_back(&list[index]);
    for (size_t row = 0; row < rows.size(); ++row) {
        if (row < shown.size()) {
            rows[row]->SetAttackData(*shown[row]);
            CountRow(*shown[row]);
        } else {
            rows[row]->SetActive(false);
        }
    }
    DisplayInfoFromAttacks();
}

void DefensePopupWindowScript::CountRow(const AttackRecord& record) {
    // The loot is counted from the attacker's side and so is subtracted: raids of 300 and 200 gold
    // leave mChange at -500. The defender's shards already carry our sign and are added.
    mChange -= record.goldGained;
    iChange -= record.elixirGained;
    sChange += record.defenderShards;
}

void DefensePopupWindowScript::DisplayInfoFromAttacks() {
    ridiChange->SetText(FormatN0(iChange));
    ridiChange->SetColor(GetTextColor(iChange));
    zodevChange->SetText(FormatN0(mChange));
    zodevChange->SetColor(GetTextColor(mChange));
    shardAmount->SetText(std::to_string(Player::GetShards()));
    // A sum of zero counts as a win. For a loss the title turns the sign round, so -12 reads as 12
    // shards taken.
    const bool lost = sChange < 0;
    loseVuzad->SetActive(lost);
    winVuzad->SetActive(!lost);
    shardChange->SetText(Signed(sChange));
    shardChange->SetColor(GetTextColor(sChange));
    mainTitle->SetText(lost ? fmt::format("Our Defenses Lost! They Took {} Shards!", -sChange)
                            : fmt::format("Our Defenses Won! We Earned {} Shards!", sChange));
    shieldAddition->SetText(Session::Read<SceneState>().GetHrsOfShield());
}
