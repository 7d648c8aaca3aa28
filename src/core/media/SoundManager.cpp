/*
 * Plays effects and music through the one SoundDesk, which the static calls look up each time. The
 * voices are made on first use. Effects are cached by name: without a key each play gets a source
 * of its own, with a key all plays share one. Music has a single source. `soundOn` and `musicOn`
 * are the live switches, while `musicWanted` holds the player's setting, so that a passing mute
 * can be undone.
 */
#include "core/media/SoundManager.h"

#include "core/windows/UIManager.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

#include <list>
#include <stdexcept>

namespace {

constexpr double KeyedRepeatSeconds = 0.25;
constexpr float SoftVolume = 0.1f;
constexpr float BaseMusicVolume = 0.3f;

SoundDesk* current = nullptr;

// Gives no path for an empty name or one with a slash, backslash or dot; `Tap1` gives
// `content/sounds/Tap1.wav` under the shared folder.
std::optional<std::filesystem::path> SoundFile(const std::string& name) {
    // Names also come from downloaded catalogues, so one must not be able to lead out of the folder.
    if (name.empty() || name.find_first_of("/\\.") != name.npos) return std::nullopt;
    return Application::SharedFolder() / "content/sounds" / (name + ".wav");
}

AudioClipPtr LoadClip(const std::string& name) {
    const auto file = SoundFile(name);
    return file ? AudioClip::Load(*file) : nullptr;
}

} // namespace

/// Everything that sounds. It is a component so that it falls silent with the engine, before the device closes.
struct SoundDesk::Voices : Component {
    struct Keyed {
        AudioClipPtr clip;
        bool loop = false;
        float volume = 0;
        double waitToPlay = 0;
        AudioSource source;
    };

    /// Effects are short and frequent, so they stay decoded. Music is long, and is read from its file as it plays.
    AudioClipPtr Effect(const std::string& name) {
        // Whatever LoadClip() gives is kept, null included, so a name without a clip is not tried
        // again until ReleaseClips().
        const auto [entry, isNew] = effects.try_emplace(name);
        if (isNew) entry->second = LoadClip(name);
        return entry->second;
    }

    void Play(AudioClipPtr clip, bool loop, float volume) {
        // Finished sources are cleared out only here, when the next effect without a key starts.
        unkeyed.remove_if([](const AudioSource& source) { return !source.IsPlaying(); });
        unkeyed.emplace_back().Play(std::move(clip), loop, volume);
    }

    std::map<std::string, AudioClipPtr> effects;
    // A list, so that adding or removing a source does not move the ones still playing.
    std::list<AudioSource> unkeyed;
    std::map<std::string, Keyed> keyed;
    MusicSource music;
};

SoundDesk::SoundDesk(const BootServices& services) : services(services) {
    // A second desk would take over the pointer, and its destructor would then clear it while the
    // first still lived.
    if (current) throw std::logic_error("the game has a sound desk already");
    current = this;
}

SoundDesk::~SoundDesk() {
    current = nullptr;
}

SoundDesk* SoundDesk::Current() {
    return current;
}

SoundDesk::Voices& SoundDesk::Get() {
    if (!voices) voices = Object::Create("AudioListener")->Add<Voices>();
    return *voices;
}

void SoundManager::PlaySFX(const std::string& clip, bool loop, float volume, const std::string& clipKey) {
    SoundDesk* desk = SoundDesk::Current();
    if (!desk || !desk->soundOn) return;
    SoundDesk::Voices& voices = desk->Get();
    const AudioClipPtr effect = voices.Effect(clip);
    if (!effect) return;
    // Keeps PlayClickSound() quiet for this frame, even if the key's wait below holds the effect
    // back.
    desk->lastEffectFrame = Time::Frame();
    if (clipKey.empty()) return voices.Play(effect, loop, volume);

    // An existing entry is left as it is, so the clip, loop and volume of the key's first call
    // hold until WipeCache().
    SoundDesk::Voices::Keyed& voice = voices.keyed.try_emplace(clipKey, effect, loop, volume).first->second;
    // A key played at 10.0 s ignores calls until 10.25 s. A new key starts at 0, so its first call
    // plays.
    if (voice.waitToPlay > Time::Now()) return;
    voice.waitToPlay = Time::Now() + KeyedRepeatSeconds;
    voice.source.Play(voice.clip, voice.loop, voice.volume);
}

void SoundManager::PlayMenuSound() {
    PlaySFX(SoundCollection::Menu_Bounce, false, SoftVolume);
}

void SoundManager::PlayClickSound() {
    const SoundDesk* desk = SoundDesk::Current();
    // Works only when the press has played its own effect earlier in the same frame.
    if (desk && desk->lastEffectFrame != Time::Frame()) PlaySFX(SoundCollection::Tap1, false, SoftVolume);
}

void SoundManager::PlayMusic(const std::string& clip, bool loop, float volume) {
    SoundDesk* desk = SoundDesk::Current();
    const auto piece = desk && desk->musicOn ? SoundFile(clip) : std::nullopt;
    if (!piece) return;
    // The base's music has a fixed level, whatever volume the caller passes.
    if (desk->Get().music.Play(*piece, loop, clip == SoundCollection::BGM ? BaseMusicVolume : volume))
        desk->musicPlaying = true;
}

void SoundManager::PlayLoginMusic() {
    PlayMusic(SoundCollection::LoginMusic, true, SoftVolume);
}

void SoundManager::PlayBaseMusic() {
    PlayMusic(SoundCollection::BGM, true, BaseMusicVolume);
}

// Tells whether music has been started since the last StopAllSounds(), which is what clears the
// flag.
bool SoundManager::MusicPlaying() {
    const SoundDesk* desk = SoundDesk::Current();
    return desk && desk->musicPlaying;
}

// The decoded clips stay cached; ReleaseClips() is what drops them.
void SoundManager::StopAllSounds() {
    SoundDesk* desk = SoundDesk::Current();
    if (!desk) return;
    desk->Get().unkeyed.clear();
    desk->Get().music.Stop();
    desk->musicPlaying = false;
    WipeCache();
}

void SoundManager::WipeCache() {
    if (SoundDesk* desk = SoundDesk::Current()) desk->Get().keyed.clear();
}

void SoundManager::ReleaseClips() {
    if (SoundDesk* desk = SoundDesk::Current()) desk->Get().effects.clear();
}

void SoundManager::SetUpUser() {
    SoundDesk* desk = SoundDesk::Current();
    if (!desk) return;
    // Only the switches change here. Music that is already on is neither stopped nor started.
    const BootServices::SoundSwitches switches = desk->services.SavedSoundSwitches();
    desk->soundOn = switches.effects;
    desk->musicOn = desk->musicWanted = switches.music;
}

void SoundManager::SaveSettings() {
    SoundDesk* desk = SoundDesk::Current();
    if (!desk) return;
    // The live switch becomes the player's setting, which ResumeMusic() later goes by.
    desk->musicWanted = desk->musicOn;
    desk->services.SaveSoundSwitches({.music = desk->musicOn, .effects = desk->soundOn});
}

void SoundManager::ToggleSound() {
    SoundDesk* desk = SoundDesk::Current();
    if (!desk) return;
    desk->soundOn = !desk->soundOn;
    SaveSettings();
    // Comes after the flip, so the bounce is heard when sound goes on and not when it goes off.
    PlayMenuSound();
}

void SoundManager::ToggleMusic(bool saveChange) {
    SoundDesk* desk = SoundDesk::Current();
    if (!desk) return;
    StopAllSounds();
    desk->musicOn = !desk->musicOn;
    // Serves both directions: when the flip has switched music off, PlayMusic() returns without
    // playing. The base's music is chosen once the UIManager exists, the login music before that.
    UIManager::instance ? PlayBaseMusic() : PlayLoginMusic();
    if (saveChange) SaveSettings();
    PlayMenuSound();
}

void SoundManager::MuteMusic() {
    SoundDesk* desk = SoundDesk::Current();
    // Returns before StopAllSounds() when music is off already, so that effects are not cut for
    // nothing.
    if (!desk || !desk->musicOn) return;
    StopAllSounds();
    desk->musicOn = false;
}

void SoundManager::ResumeMusic() {
    SoundDesk* desk = SoundDesk::Current();
    // After MuteMusic() `musicOn` is false and `musicWanted` still true, so music returns. If the
    // player switched it off and that was saved, both are false and it stays silent.
    if (!desk || desk->musicOn || !desk->musicWanted) return;
    StopAllSounds();
    desk->musicOn = true;
    PlayBaseMusic();
}

bool SoundManager::IsMusicMuted() {
    const SoundDesk* desk = SoundDesk::Current();
    return desk && !desk->musicOn;
}

bool SoundManager::IsSFXMuted() {
    const SoundDesk* desk = SoundDesk::Current();
    return desk && !desk->soundOn;
}
