/*
 * Turns a score into one track and packs it as WAV bytes. Each voice's notes are mixed into a dry
 * track, echoes of that are added, and a looping score is folded back onto its start. Scaling to
 * the peak comes last, since the earlier steps change the loudest sample. Nothing is kept between
 * calls.
 */
#include "pack/sound/Synth.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <utility>

namespace pack {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double VibratoHertz = 5;
/// Seconds; uneven, so that the reflections do not pile up on one pitch.
constexpr std::array Reflections = {0.083, 0.149, 0.233, 0.337};

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

// Level at both ends and clamped outside them, so callers may pass progress below 0 or above 1:
// 0.25 gives 0.0625 * 2.5 = 0.15625.
double Ease(double progress) {
    return progress <= 0 ? 0 : progress >= 1 ? 1 : progress * progress * (3 - 2 * progress);
}

/// White noise through a band-pass filter.
class Hiss {
public:
    double Next(double frequency) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        const double tuning = std::min(0.9, Turn * frequency / SampleRate);
        low += tuning * band;
        band += tuning * (white - low - band);
        // A low tuning lets less of the noise through; the division evens out the loudness.
        return band / std::sqrt(tuning);
    }

private:
    std::minstd_rand random;
    double low = 0;
    double band = 0;
};

Samples RenderNote(const Instrument& instrument, const Note& note, double secondsPerStep) {
    const double held = note.steps * secondsPerStep;
    Samples samples(SampleCount(held + instrument.release));
    // Made afresh with the default seed, so that equal notes hiss alike.
    Hiss hiss;
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double wobble = 1 + instrument.vibrato * Ease(time / 0.4) * std::sin(Turn * VibratoHertz * time);
        // Glides by ratio, not by hertz: from 220 to 880, the halfway point is 440.
        const double frequency = note.from * std::pow(note.to / note.from, Ease(time / held)) * wobble;
        // Summed sample by sample because the frequency moves, and not wrapped, as that would make
        // partials with a fractional ratio jump.
        phase += Turn * frequency / SampleRate;

        double value = 0;
        if (instrument.noise > 0) value = instrument.noise * hiss.Next(frequency) * std::exp(-instrument.decay * time);
        // Partials from half the sample rate up would fold back as false lower tones. Ratio 1 dies
        // away at the plain decay, ratio 3 at twice that.
        for (const auto& [ratio, strength] : instrument.partials)
            if (ratio * frequency < SampleRate / 2.0)
                value += strength * std::sin(ratio * phase) * std::exp(-instrument.decay * (1 + ratio) / 2 * time);
        const double envelope = Ease(time / instrument.attack) * Ease(1 - (time - held) / instrument.release);
        samples[i] = static_cast<float>(value * envelope);
    }
    return samples;
}

// `part` must not view `mix`, since the resize may move its samples.
void Mix(Samples& mix, std::span<const float> part, size_t start, double volume) {
    mix.resize(std::max(mix.size(), start + part.size()));
    float* out = mix.data() + start;
    for (const float* in = part.data(), *end = in + part.size(); in != end; ++in)
        *out++ += static_cast<float>(*in * volume);
}

void MixVoice(Samples& mix, const Voice& voice, double secondsPerStep) {
    std::map<std::tuple<double, double, int>, Samples> rendered;
    for (const Note& note : voice.notes) {
        Samples& samples = rendered[{note.from, note.to, note.steps}];
        if (samples.empty()) samples = RenderNote(voice.instrument, note, secondsPerStep);
        Mix(mix, samples, SampleCount(note.start * secondsPerStep), voice.volume);
    }
}

// `length` must be above 0, as it is the loop's step. With length 100, 250 samples are added up in
// parts of 100, 100 and 50.
Samples WrapAround(const Samples& samples, size_t length) {
    Samples loop(length);
    for (size_t start = 0; start < samples.size(); start += length)
        Mix(loop, std::span(samples).subspan(start, std::min(length, samples.size() - start)), 0, 1);
    return loop;
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

} // namespace

Samples Render(const Score& score) {
    Samples dry;
    for (const Voice& voice : score.voices) MixVoice(dry, voice, score.secondsPerStep);
    Samples mix = dry;
    // Reflections are taken from `dry`, so they do not echo each other; an echo of 0.4 gives 0.4,
    // 0.26, 0.169 and about 0.11.
    if (double strength = score.echo; strength > 0)
        for (double delay : Reflections) Mix(mix, dry, SampleCount(delay), std::exchange(strength, strength * 0.65));
    // The first voice alone sets the loop's length, so a looping score needs one.
    if (score.loops) mix = WrapAround(mix, SampleCount(score.voices.front().steps * score.secondsPerStep));

    // The floor keeps silence from dividing by zero.
    float loudest = 1e-6f;
    for (float sample : mix) loudest = std::max(loudest, std::abs(sample));
    Samples scaled;
    Mix(scaled, mix, 0, score.peak / loudest);
    return scaled;
}

std::string EncodeWav(const Samples& samples) {
    constexpr int Pcm = 1, Channels = 1, SampleBytes = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * SampleBytes);
    std::string bytes = "RIFF";
    // The bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
    // head, then the samples.
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, Pcm, 2);
    AppendLittleEndian(bytes, Channels, 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * SampleBytes, 4);
    AppendLittleEndian(bytes, SampleBytes, 2);
    AppendLittleEndian(bytes, 8 * SampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (float sample : samples)
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(std::lround(sample * 32767)), SampleBytes);
    return bytes;
}

} // namespace pack
