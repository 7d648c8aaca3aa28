/*
 * Turns figures into rows with an icon, a label and a bar. The named Add methods only choose the
 * title, icon and conversion, and pass a Stat to AddStat, which creates the row and asks the Stat
 * for its label and bar shares. A full bar stands for the total.
 */
#include "hud/info/StatsPanel.h"

#include "engine/runtime/Templates.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Label.h"
#include "hud/prices/Currency.h"

namespace {

std::string OneDecimal(float value) {
    return FormatDouble(RoundHalfEven(value, 1));
}

// A total of 0 gives an empty bar instead of a division by zero, and a part above the total stops
// at a full one.
float Share(float part, float whole) {
    return whole > 0 ? Clamp01(part / whole) : 0;
}

// A question counts as 60 minutes, so a figment that takes 20 gives 3 per question.
float PerQuestion(float minutesEach) {
    return minutesEach > 0 ? 60 / minutesEach : 0;
}

} // namespace

// Going from 100 to 120 adds a gain of 20 to the label. The total appears only when asked for and
// when there is no gain to show in its place.
std::string Stat::Label() const {
    const bool gains = current < next;
    const std::string outOf = addOutOfTotal && !gains ? "/" + OneDecimal(total) : "";
    const std::string gain = gains ? fmt::format("+<color=#A9FFCE>{}</color>", OneDecimal(next - current)) : "";
    return fmt::format("{}: <color=#48C67D>{}{}</color>{}", title, OneDecimal(current), outOf, gain);
}

// A next level wins over heroVal, which wins over the current value. With 90 now, 120 next and a
// total of 200, the bar fills to 0.6.
float Stat::Filled() const {
    return Share(next != 0 ? next : heroVal >= 0 ? heroVal : current, total);
}

// The gain is first a share of the next value, then scaled to the filled part: from 90 to 120 of
// 200 it is 30 / 120 * 0.6 = 0.15 of the whole bar. Without a next level, Share returns 0.
float Stat::Gain() const {
    return Share(next - (heroVal >= 0 ? heroVal : current), next) * Filled();
}

void StatsPanel::AddStat(const Stat& stat) {
    const auto row = Templates::Create<Element>(rowTemplate, &GetObject());
    // The label carries colour markup, so it has to be set as rich text.
    row->GetObject().Require("Stat").GetOrAdd<Label>()->SetRichText(isHeroBase ? stat.title : stat.Label());
    row->Set("icon", stat.icon);
    row->Set("filled", stat.Filled());
    row->Set("gain", stat.Gain());
}

void StatsPanel::AddDamagePerSecond(float rate, float totalPossible, float next) {
    // Stat is filled by position and takes next before total, the reverse of the parameters.
    AddStat({"Damage per second", "sword", rate, next, totalPossible});
}

void StatsPanel::AddHitPoints(float rate, float totalPossible, float next, float heroVal) {
    // The false fills addOutOfTotal, so that heroVal lands in the last field.
    AddStat({"Health Points", "heart", rate, next, totalPossible, false, heroVal});
}

void StatsPanel::AddTrainingCost(float now, float total, float next) {
    AddStat({"Training Cost", "ridiravurev", now, next, total});
}

void StatsPanel::AddTrainingAmountPerQues(float now, float total) {
    // Both times are converted before they are compared: 20 minutes now against 10 at best gives 3
    // of 6, half a bar.
    AddStat({"Train per Question", "hourglass", PerQuestion(now), 0, PerQuestion(total)});
}

void StatsPanel::AddProductionRate(float rate, Common::Resource resource, float totalPossible, float next) {
    AddStat({"Production Rate", CurrencyIcon(resource), rate, next, totalPossible});
}

void StatsPanel::AddStorageCapacity(int rate, Common::Resource resource, int totalPossible, int next) {
    AddStat({"Storage Capacity", CurrencyIcon(resource), float(rate), float(next), float(totalPossible)});
}

void StatsPanel::AddFigmentCapacity(int rate, int totalPossible, int next) {
    AddStat({"Figment Capacity", "figment", float(rate), float(next), float(totalPossible)});
}

void StatsPanel::AddRange(int rate, int totalPossible, int next) {
    AddStat({"Range", "range", float(rate), float(next), float(totalPossible)});
}

void StatsPanel::AddSpellPower(float rate, float totalPossible, float next, float heroVal) {
    AddStat({"Spell Power", "sparkle", rate, next, totalPossible, false, heroVal});
}

void StatsPanel::AddDamagePerAttack(float rate, float totalPossible, float next, float heroVal) {
    AddStat({"Damage per attack", "sword", rate, next, totalPossible, false, heroVal});
}

void StatsPanel::AddMovementSpeed(int rate, int totalPossible, int next) {
    AddStat({"Movement Speed", "speed", float(rate), float(next), float(totalPossible)});
}

void StatsPanel::AddAttackSpeed(int rate, int totalPossible, int next) {
    AddStat({"Attack Speed", "clock", float(rate), float(next), float(totalPossible)});
}

void StatsPanel::AddXP(float current, float total) {
    // With next at 0 no gain takes the place of the total, so 30 of 50 shows both numbers.
    AddStat({"XP", "xp", current, 0, total, true});
}

void StatsPanel::AddLvl(float current, float total) {
    AddStat({"Level", "star", current, 0, total});
}
