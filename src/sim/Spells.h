#pragma once

/// The numbers of the heroes' spells. Each follows from one value, the spell's power.
namespace battle::Spells {

inline constexpr float EffectSeconds = 10;
inline constexpr float FallSeconds = 1;
inline constexpr float LightningStrikeGap = 0.4f;

int GetSpellLvl(float power);
float GetLightningDamagePerStrike(float power);
int GetLightningNumStrikes(float power);
float GetLightningEffectRange(float power);
float GetFireDamagePerStrike(float power);
int GetFireNumStrikes(float power);
/// The outer radius of a ring of fire, counted from 0.
float GetFireEffectRange(int ring);
float GetFreezeDamagePerStrike(float power);
float GetFreezeMultiplier(float power);
float GetFreezeDmgMultiplier(float power);
float GetFreezeEffectRange(float power);
float GetRageDamageMultiplier(float power);
float GetRageSpeedMult(float power);
float GetRageEffectRange(float power);

} // namespace battle::Spells
