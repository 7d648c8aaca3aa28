#include "account/settings/MusicButtonScript.h"

#include "core/media/SoundManager.h"

void MusicButtonScript::OnAttach() {
    Toggle::OnAttach();
    Refresh();
    // Outside the base nobody is signed in, so the change is not saved for a player.
    OnValueChanged.Add(this, [this] { ToggleMusic(false); });
}

void MusicButtonScript::ToggleMusic(bool saveChange) {
    SoundManager::ToggleMusic(saveChange);
    Refresh();
}

void MusicButtonScript::Refresh() {
    SetOnWithoutNotify(!SoundManager::IsMusicMuted());
}
