#include "core/media/SoundManager.h"

#include "api/Player.h"
#include "core/windows/UIManager.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

#include <list>

namespace {

constexpr double KeyedRepeatSeconds = 0.25;
constexpr float SoftVolume = 0.1f;
constexpr float BaseMusicVolume = 0.3f;

bool soundOn = true;
bool musicOn = true;
bool musicPlaying = false;
std::int64_t lastEffectFrame = -1;
/// The player's own setting, which MuteMusic() and an unsaved toggle leave alone.
bool musicWanted = false;

std::optional<std::filesystem::path> SoundFile(const std::string& name) {
    // Names also come from downloaded catalogues, so one must not be able to lead out of the folder.
    if (name.empty() || name.find_first_of("/\\.") != name.npos) return std::nullopt;
    return Application::SharedFolder() / "content/sounds" / (name + ".wav");
}

AudioClipPtr LoadClip(const std::string& name) {
    const auto file = SoundFile(name);
    return file ? AudioClip::Load(*file) : nullptr;
}

/// Everything that sounds. It is a component so that it falls silent with the engine, before the device closes.
struct Voices : Component {
    struct Keyed {
        AudioClipPtr clip;
        bool loop = false;
        float volume = 0;
        double waitToPlay = 0;
        AudioSource source;
    };

    static Voices& Get() {
        static Ref<Voices> voices;
        if (!voices) voices = Object::Create("AudioListener")->Add<Voices>();
        return *voices;
    }

    /// Effects are short and frequent, so they stay decoded. Music is long, and is read from its file as it plays.
    AudioClipPtr Effect(const std::string& name) {
        const auto [entry, isNew] = effects.try_emplace(name);
        if (isNew) entry->second = LoadClip(name);
        return entry->second;
    }

    void Play(AudioClipPtr clip, bool loop, float volume) {
        unkeyed.remove_if([](const AudioSource& source) { return !source.IsPlaying(); });
        unkeyed.emplace_back().Play(std::move(clip), loop, volume);
    }

    std::map<std::string, AudioClipPtr> effects;
    std::list<AudioSource> unkeyed;
    std::map<std::string, Keyed> keyed;
    MusicSource music;
};

} // namespace

void SoundManager::PlaySFX(const std::string& clip, bool loop, float volume, const std::string& clipKey) {
    if (!soundOn) return;
    Voices& voices = Voices::Get();
    const AudioClipPtr effect = voices.Effect(clip);
    if (!effect) return;
    lastEffectFrame = Time::Frame();
    if (clipKey.empty()) return voices.Play(effect, loop, volume);

    Voices::Keyed& voice = voices.keyed.try_emplace(clipKey, effect, loop, volume).first->second;
    if (voice.waitToPlay > Time::Now()) return;
    voice.waitToPlay = Time::Now() + KeyedRepeatSeconds;
    voice.source.Play(voice.clip, voice.loop, voice.volume);
}

void SoundManager::PlayMenuSound() {
    PlaySFX(SoundCollection::Menu_Bounce, false, SoftVolume);
}

void SoundManager::PlayClickSound() {
    if (lastEffectFrame != Time::Frame()) PlaySFX(SoundCollection::Tap1, false, SoftVolume);
}

void SoundManager::PlayMusic(const std::string& clip, bool loop, float volume) {
    const auto piece = musicOn ? SoundFile(clip) : std::nullopt;
    if (!piece) return;
    if (Voices::Get().music.Play(*piece, loop, clip == SoundCollection::BGM ? BaseMusicVolume : volume))
        musicPlaying = true;
}

void SoundManager::PlayLoginMusic() {
    PlayMusic(SoundCollection::LoginMusic, true, SoftVolume);
}

void SoundManager::PlayBaseMusic() {
    PlayMusic(SoundCollection::BGM, true, BaseMusicVolume);
}

bool SoundManager::MusicPlaying() {
    return musicPlaying;
}

void SoundManager::StopAllSounds() {
    Voices::Get().unkeyed.clear();
    Voices::Get().music.Stop();
    musicPlaying = false;
    WipeCache();
}

void SoundManager::WipeCache() {
    Voices::Get().keyed.clear();
}

void SoundManager::ReleaseClips() {
    Voices::Get().effects.clear();
}

void SoundManager::SetUpUser() {
    const Player::Settings settings = Player::GetPlayerSettings();
    soundOn = settings.sfxOn == 1;
    musicOn = musicWanted = settings.musicOn == 1;
}

void SoundManager::SaveSettings() {
    musicWanted = musicOn;
    Player::SetPlayerSettings({.musicOn = musicOn, .sfxOn = soundOn});
}

void SoundManager::ToggleSound() {
    soundOn = !soundOn;
    SaveSettings();
    PlayMenuSound();
}

void SoundManager::ToggleMusic(bool saveChange) {
    StopAllSounds();
    musicOn = !musicOn;
    UIManager::instance ? PlayBaseMusic() : PlayLoginMusic();
    if (saveChange) SaveSettings();
    PlayMenuSound();
}

void SoundManager::MuteMusic() {
    if (!musicOn) return;
    StopAllSounds();
    musicOn = false;
}

void SoundManager::ResumeMusic() {
    if (musicOn || !musicWanted) return;
    StopAllSounds();
    musicOn = true;
    PlayBaseMusic();
}

bool SoundManager::IsMusicMuted() {
    return !musicOn;
}

bool SoundManager::IsSFXMuted() {
    return !soundOn;
}
