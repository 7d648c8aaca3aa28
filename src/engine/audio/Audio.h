#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct Mix_Chunk;
struct _Mix_Music;

/// A decoded sound. The sound device is opened when the first one is made; without a device, everything here behaves
/// the same in silence.
class AudioClip {
public:
    /// From WAV, MP3 or Ogg; null when the bytes are none of these.
    static std::shared_ptr<const AudioClip> Decode(std::string_view bytes);
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    /// In seconds.
    double Length() const;

private:
    friend class AudioSource;
    explicit AudioClip(Mix_Chunk* samples) : samples(samples) {}

    Mix_Chunk* samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// One voice in the mix, for effects and music alike. It falls silent when it is destroyed.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    /// Replaces whatever was playing. A null clip only stops it. Volume runs from 0 to 1.
    void Play(AudioClipPtr clip, bool loop = false, float volume = 1);
    void Stop();
    void SetVolume(float volume);
    bool IsPlaying() const;

private:
    bool OwnsChannel() const;

    AudioClipPtr playing;
    int channel = -1;
    /// For a sound that is not heard, and so has no channel to ask.
    double endsAt = 0;
};

/// The voice for long pieces, which are played from their files as they go: decoded whole for the mix, a minute of
/// music would hold some ten megabytes for as long as it plays. The mixer has one such voice, and the source that
/// played last has it.
class MusicSource {
public:
    MusicSource() = default;
    MusicSource(const MusicSource&) = delete;
    MusicSource& operator=(const MusicSource&) = delete;
    ~MusicSource() { Stop(); }

    /// Replaces whatever this source was playing. False, and silent, when the file holds no sound that the mixer knows.
    bool Play(const std::filesystem::path& file, bool loop = false, float volume = 1);
    void Stop();
    void SetVolume(float volume);
    bool IsPlaying() const;

private:
    bool OwnsVoice() const;

    struct Free {
        void operator()(_Mix_Music* music) const;
    };
    std::unique_ptr<_Mix_Music, Free> piece;
    /// For a piece that is not heard.
    double endsAt = 0;
};
