#pragma once

#include "records/Common.h"

/// The names of the game's own clips. Buildings and troops name theirs in the catalogues.
namespace SoundCollection {

inline constexpr auto BGM = "BGM";
inline constexpr auto LoginMusic = "LoginMusic";
inline constexpr auto AttackMusic = "AttackMusic";
inline constexpr auto LoadScreen = "LoadScreen";
inline constexpr auto Tap1 = "Tap1";
inline constexpr auto DefeatSound = "DefeatSound";
inline constexpr auto SuccessSound = "SuccessSound";
inline constexpr auto ChestOpen = "ChestOpen";
inline constexpr auto Menu_Bounce = "Menu_Bounce";
inline constexpr auto Game_Clock_Sound = "Game_Clock_Sound";

} // namespace SoundCollection

namespace AudioClipManager {

/// The empty name, which plays nothing, for SpellType::None.
const char* GetSpellAudioClip(Common::SpellType spellType);

} // namespace AudioClipManager
