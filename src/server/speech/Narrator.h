#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <optional>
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
    /// Room to spare beyond the longest passage of the bank.
    static constexpr std::size_t MaxTextBytes = 4000;
    /// The longest passage fits, read at the slowest speed.
    static constexpr std::chrono::seconds MaxClip{320};

    /// Any number of threads may read at once. They take turns a sentence at a time, in order of arrival, so a long
    /// text holds up another reader's by a sentence at most. A newer request of the same reader ends the older one.
    std::string Read(const Utterance& utterance, const std::string& reader);
    /// Makes `Read` give up at its next sentence, for good, so that quitting does not wait for a passage.
    void Hush() { hushed = true; }

private:
    class Turn;

    std::string Record(const Utterance& utterance, const std::string& reader, std::uint64_t request);
    void RefuseIfOvertaken(const std::string& reader, std::uint64_t request);
    std::optional<std::string> Recall(const Utterance& utterance);
    void Remember(const Utterance& utterance, const std::string& clip);

    std::atomic<bool> hushed = false;
    /// Guards all that follows.
    std::mutex mutex;
    std::condition_variable turnEnded;
    std::uint64_t nextTurn = 0;
    std::uint64_t currentTurn = 0;
    std::uint64_t requests = 0;
    /// The request that each reader made last.
    std::map<std::string, std::uint64_t, std::less<>> newest;
    /// The most recently used comes first.
    std::list<std::pair<Utterance, std::string>> clips;
    std::size_t cachedBytes = 0;
};

} // namespace server
