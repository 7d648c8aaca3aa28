/*
 * Turns a spell's power into damage, strike counts, ranges and multipliers, by linear formulas or
 * by steps, with no state between calls. Lightning's range also serves freeze and rage, so a
 * change to it moves all three.
 */
#include "sim/Spells.h"

namespace battle::Spells {

int GetSpellLvl(float power) {
    return power < 3 ? 1 : power < 6 ? 2 : power < 8 ? 3 : 4;
}

float GetLightningDamagePerStrike(float power) {
    return 8 * power + 40;
}

// The upper bounds are exclusive: a power of 5 is level 2 and gives 4 strikes, while 6 is already
// level 3 and gives 5.
int GetLightningNumStrikes(float power) {
    return GetSpellLvl(power) + 2;
}

float GetLightningEffectRange(float power) {
    return 0.5f * power + 2;
}

float GetFireDamagePerStrike(float power) {
    return 20 * power;
}

int GetFireNumStrikes(float power) {
    return power < 6 ? 3 : 4;
}

float GetFireEffectRange(int ring) {
    return float(ring) * 2 + 2;
}

float GetFreezeDamagePerStrike(float power) {
    return 5 * power;
}

float GetFreezeMultiplier(float power) {
    return 0.25f * power + 1;
}

float GetFreezeDmgMultiplier(float power) {
    return 0.1f * power + 1;
}

float GetFreezeEffectRange(float power) {
    return GetLightningEffectRange(power);
}

float GetRageDamageMultiplier(float power) {
    return 0.1f * power + 1;
}

float GetRageSpeedMult(float power) {
    return GetRageDamageMultiplier(power);
}

float GetRageEffectRange(float power) {
    return GetLightningEffectRange(power);
}

} // namespace battle::Spells
