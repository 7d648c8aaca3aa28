#pragma once

#include <atomic>
#include <list>
#include <string>
#include <string_view>

namespace server {

struct Utterance {
    std::string text;
    /// In hertz.
    float pitch = 0;
    /// Above 1 is slower.
    float stretch = 1;

    bool operator==(const Utterance&) const = default;
};

/// What the synthesiser can read of a rich text: ASCII words and punctuation, without markup.
std::string SpeakableText(std::string_view richText);

/// Turns text into MP3 with flite and LAME, and remembers the latest clips. The voice is loaded on first use.
class Narrator {
public:
    /// For one thread only.
    std::string Read(const Utterance& utterance);
    /// Makes `Read` give up at its next sentence, for good, so that quitting does not wait for a passage.
    void Hush() { hushed = true; }

private:
    std::string Record(const Utterance& utterance) const;

    std::atomic<bool> hushed = false;
    /// The most recently used comes first.
    std::list<std::pair<Utterance, std::string>> clips;
    std::size_t cachedBytes = 0;
};

} // namespace server
