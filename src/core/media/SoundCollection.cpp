/*
 * Maps four spells to clip names; any other value gives the empty name, for which PlaySFX() finds
 * no clip.
 */
#include "core/media/SoundCollection.h"

const char* AudioClipManager::GetSpellAudioClip(Common::SpellType spellType) {
    switch (spellType) {
    case Common::SpellType::Lightning: return "spell_lightning";
    case Common::SpellType::Fire: return "spell_fire";
    case Common::SpellType::Freeze: return "spell_freeze";
    case Common::SpellType::Rage: return "spell_rage";
    default: return "";
    }
}
