#pragma once

#include "core/boot/BootServices.h"
#include "core/media/SoundCollection.h"
#include "engine/runtime/Ref.h"

#include <cstdint>
#include <string>

/// The sound of one run: the player's two switches, and the voices, which are made with the first sound. The game
/// makes one, before the window; SoundManager's calls play through it, and do nothing while there is none. The player's
/// switches are read at each sign-in and kept by the services.
class SoundDesk {
public:
    explicit SoundDesk(const BootServices& services);
    ~SoundDesk();
    SoundDesk(const SoundDesk&) = delete;
    SoundDesk& operator=(const SoundDesk&) = delete;

private:
    friend class SoundManager;
    struct Voices;

    static SoundDesk* Current();
    Voices& Get();

    const BootServices& services;
    bool soundOn = true;
    bool musicOn = true;
    bool musicPlaying = false;
    std::int64_t lastEffectFrame = -1;
    /// The player's own setting, which MuteMusic() and an unsaved toggle leave alone.
    bool musicWanted = false;
    Ref<Voices> voices;
};

/// Effects and music, and the player's two switches for them. A clip is given by its name; the empty name, or one that
/// no sound has, plays nothing. All of it plays through the run's SoundDesk.
class SoundManager {
public:
    /// An effect with a key plays at most four times a second, and each play restarts the key's first clip.
    static void PlaySFX(const std::string& clip, bool loop, float volume, const std::string& clipKey = {});
    /// The soft bounce of a window or a button.
    static void PlayMenuSound();
    /// The answer to any press, unless the press has just played an effect of its own.
    static void PlayClickSound();
    /// In place of any music that is on.
    static void PlayMusic(const std::string& clip, bool loop, float volume);
    static void PlayLoginMusic();
    static void PlayBaseMusic();
    static bool MusicPlaying();

    static void StopAllSounds();
    /// Stops and forgets the effects that have a key.
    static void WipeCache();
    /// Frees the decoded effects; each is read again when it next plays.
    static void ReleaseClips();

    /// Takes the switches from the signed-in player's settings.
    static void SetUpUser();
    static void SaveSettings();
    static void ToggleSound();
    static void ToggleMusic(bool saveChange);
    /// Switches the music off for a while, leaving the player's setting alone.
    static void MuteMusic();
    /// Brings the base's music back after MuteMusic(), if the player's setting has it on.
    static void ResumeMusic();
    static bool IsMusicMuted();
    static bool IsSFXMuted();
};
