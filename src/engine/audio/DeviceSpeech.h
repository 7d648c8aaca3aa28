#pragma once

#include <string_view>

/// Reads text aloud with no network, in the one voice that is built in. The voice is loaded at first use.
namespace DeviceSpeech {

/// Interrupts whatever is being said. Tags such as <b> are not read out.
void Speak(std::string_view text);
void Silence();
/// True from Speak() until the last word.
bool IsSpeaking();
/// True from Speak() until the voice is heard.
bool IsSynthesising();

} // namespace DeviceSpeech
