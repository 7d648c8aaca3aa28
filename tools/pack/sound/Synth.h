#pragma once

#include "pack/sound/Score.h"

/// A small additive synthesiser. The same score always gives the same samples.
namespace pack {

constexpr int SampleRate = 44100;

using Samples = std::vector<float>;

Samples Render(const Score& score);
/// 16-bit mono.
std::string EncodeWav(const Samples& samples);

} // namespace pack
