#include "engine/audio/Audio.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <fstream>
#include <limits>

namespace {

constexpr int SampleRate = 44'100;
constexpr int BytesPerFrame = 2 * sizeof(Sint16);
constexpr int Voices = 48;

/// ALSA would tell the terminal at length that a machine has no sound card; the log says it once.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

/// Lives from the first clip to the end of the program, since static objects may hold clips and sources.
class Mixer {
public:
    static Mixer& Get() {
        static Mixer* const mixer = new Mixer;
        return *mixer;
    }

    bool audible = false;
    /// Who last took each channel: one that has finished goes to the next source that asks.
    std::array<const AudioSource*, Voices> users{};
    /// Who last took the voice for music.
    const MusicSource* musicUser = nullptr;

private:
    Mixer() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        snd_lib_error_set_handler(IgnoreAlsa);
        if (!OpenDevice()) {
            Log::Info("No sound device, so the game plays in silence: {}", SDL_GetError());
            // Clips are decoded for a device, and their lengths are still needed.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            if (!OpenDevice()) return;
        }
        audible = std::string_view(SDL_GetCurrentAudioDriver()) != "dummy";
        Mix_AllocateChannels(Voices);
        // The mixing thread must not run on while the libraries are being torn down.
        std::atexit([] {
            Get().users = {};
            Get().musicUser = nullptr;
            Mix_CloseAudio();
        });
    }

    static bool OpenDevice() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
};

/// The mixer would offer anything else to a dozen decoders that the game has no use for.
bool HasKnownFormat(std::string_view bytes) {
    const bool isMpegFrame = bytes.size() > 1 && bytes[0] == '\xFF' && (bytes[1] & 0xE0) == 0xE0;
    return isMpegFrame || bytes.starts_with("ID3") || bytes.starts_with("RIFF") || bytes.starts_with("OggS");
}

} // namespace

AudioClipPtr AudioClip::Decode(std::string_view bytes) {
    if (!HasKnownFormat(bytes)) return nullptr;
    Mixer::Get();
    // Asked to close the stream itself, the mixer forgets to on some paths.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* samples = Mix_LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    return samples ? AudioClipPtr(new AudioClip(samples)) : nullptr;
}

AudioClipPtr AudioClip::Load(const std::filesystem::path& file) {
    return Decode(ReadFile(file).value_or(""));
}

AudioClip::~AudioClip() {
    Mix_FreeChunk(samples);
}

double AudioClip::Length() const {
    return static_cast<double>(samples->alen) / BytesPerFrame / SampleRate;
}

void AudioSource::Play(AudioClipPtr clip, bool loop, float volume) {
    Stop();
    if (!clip) return;
    playing = std::move(clip);
    endsAt = loop ? std::numeric_limits<double>::infinity() : Time::RealSinceStartup() + playing->Length();

    Mixer& mixer = Mixer::Get();
    channel = mixer.audible ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return;
    mixer.users[channel] = this;
    SetVolume(volume);
    Mix_PlayChannel(channel, playing->samples, loop ? -1 : 0);
}

void AudioSource::Stop() {
    if (OwnsChannel()) Mix_HaltChannel(channel);
    channel = -1;
    playing.reset();
}

void AudioSource::SetVolume(float volume) {
    if (OwnsChannel()) Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

bool AudioSource::IsPlaying() const {
    if (channel < 0) return playing && Time::RealSinceStartup() < endsAt;
    return OwnsChannel() && Mix_Playing(channel);
}

bool AudioSource::OwnsChannel() const {
    return channel >= 0 && Mixer::Get().users[channel] == this;
}

bool MusicSource::Play(const std::filesystem::path& file, bool loop, float volume) {
    Stop();
    // The mixer opens the file and keeps reading it; the head tells whether it is worth offering.
    std::string head(4, '\0');
    std::ifstream(file, std::ios::binary).read(head.data(), std::streamsize(head.size()));
    Mixer& mixer = Mixer::Get();
    if (!HasKnownFormat(head)) return false;
    piece.reset(Mix_LoadMUS(file.c_str()));
    if (!piece) return false;
    const double length = Mix_MusicDuration(piece.get());
    endsAt = loop || length <= 0 ? std::numeric_limits<double>::infinity() : Time::RealSinceStartup() + length;
    if (!mixer.audible) return true;
    mixer.musicUser = this;
    SetVolume(volume);
    Mix_PlayMusic(piece.get(), loop ? -1 : 1);
    return true;
}

void MusicSource::Stop() {
    if (OwnsVoice()) {
        Mix_HaltMusic();
        Mixer::Get().musicUser = nullptr;
    }
    piece.reset();
}

void MusicSource::SetVolume(float volume) {
    if (OwnsVoice()) Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

bool MusicSource::IsPlaying() const {
    if (!piece) return false;
    if (!Mixer::Get().audible) return Time::RealSinceStartup() < endsAt;
    return OwnsVoice() && Mix_PlayingMusic();
}

bool MusicSource::OwnsVoice() const {
    return piece && Mixer::Get().musicUser == this;
}

void MusicSource::Free::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}
