/*
 * Turns plain or rich text into MP3 clips. SpeakableText first reduces the text to short ASCII
 * words; Read then looks for a remembered clip, and otherwise has Record synthesise and encode the
 * text sentence by sentence. Readers share one voice, so each sentence is spoken under a Turn,
 * while encoding and the cache lookup happen outside it. The queue, the cache and the newest
 * request of each reader share one mutex, which is never held during synthesis. Each request is
 * numbered, and Record checks before every sentence that its number is still the reader's newest.
 */
#include "server/speech/Narrator.h"

#include <flite/flite.h>
#include <lame/lame.h>

#include "server/http/Message.h"

extern "C" cst_voice* register_cmu_us_slt(const char* directory);

namespace server {
namespace {

// At 40 kilobits, or 5000 bytes, a second this holds about 21 minutes of speech.
constexpr std::size_t MaxCachedBytes = 6 * 1024 * 1024;
/// The synthesiser's time and memory grow with the length of a sentence, so a run-on one is cut at the next blank.
constexpr std::size_t LongSentence = 300;
// SpeakableText drops the rest of a longer word. Blanks are therefore never far apart, and
// FirstSentence returns at most 342 characters of such a text.
constexpr std::size_t LongWord = 40;
// Has to be the rate of the voice's waves: the encoder is told it, and the limit in Record is
// reckoned from it.
constexpr int SampleRate = 16000;
constexpr int Kilobits = 40;

// Tried before TagLength, so that a line break or the end of a paragraph leaves a blank between
// words, while other tags vanish without one. The replacements must be ASCII, since `add` turns
// all else into blanks.
constexpr std::pair<std::string_view, std::string_view> Spellings[] = {
    {"’", "'"},       {"‘", "'"},         {"“", "\""},   {"”", "\""},   {"—", ", "},     {"–", " - "},
    {"…", "..."},     {"°", " degrees "}, {"á", "a"},    {"à", "a"},    {"â", "a"},      {"ã", "a"},
    {"ā", "a"},       {"ä", "a"},         {"é", "e"},    {"è", "e"},    {"ê", "e"},      {"ë", "e"},
    {"í", "i"},       {"ï", "i"},         {"ó", "o"},    {"ô", "o"},    {"ö", "o"},      {"ō", "o"},
    {"ú", "u"},       {"ü", "u"},         {"ñ", "ny"},   {"ç", "s"},    {"&nbsp;", " "}, {"&amp;", " and "},
    {"&quot;", "\""}, {"&lt;", " "},      {"&gt;", " "}, {"<br>", " "}, {"<br/>", " "},  {"<br />", " "},
    {"</p>", " "}};

/// How many bytes at the start of the text are one tag; 0 when it starts with none.
std::size_t TagLength(std::string_view text) {
    // Only a letter or a slash after the bracket makes a tag, so "<3" and "a < b" stay text. The
    // cast is needed because `isalpha` is undefined for negative values.
    if (text.size() < 3 || text[0] != '<' || (text[1] != '/' && !std::isalpha(static_cast<unsigned char>(text[1])))) {
        return 0;
    }
    const auto end = text.find('>');
    return end == text.npos ? 0 : end + 1;
}

// The piece includes its closing blank and is never empty for a text that is not, so Record moves
// forward each time. "Mr. Fox ran. He hid." gives "Mr. Fox ran. ", as the blank after a title does
// not end a sentence.
std::string_view FirstSentence(std::string_view text) {
    for (auto blank = text.find(' ', 1); blank != text.npos; blank = text.find(' ', blank + 1)) {
        std::string_view sentence = text.substr(0, blank);
        if (sentence.ends_with('"')) sentence.remove_suffix(1);
        const bool isTitle = std::ranges::any_of(std::array{"Mr.", "Mrs.", "Ms.", "Dr."},
                                                 [&](const char* title) { return sentence.ends_with(title); });
        const bool ends = sentence.ends_with('.') || sentence.ends_with('!') || sentence.ends_with('?');
        if ((ends && !isTitle) || blank > LongSentence) return text.substr(0, blank + 1);
    }
    return text;
}

std::vector<short> Synthesise(const std::string& sentence, const Utterance& manner) {
    // Loaded by the first call and kept for the life of the process. Calls share it, so the caller
    // must hold a Turn.
    static cst_voice* const voice = register_cmu_us_slt(nullptr);
    const std::unique_ptr<cst_utterance, void (*)(cst_utterance*)> utterance(new_utterance(), delete_utterance);
    utt_set_input_text(utterance.get(), sentence.c_str());
    utt_init(utterance.get(), voice);
    // Set after `utt_init`, which copies the voice's own features into the utterance and would
    // overwrite these. The voice itself stays unchanged for the next reader.
    feat_set_float(utterance->features, "int_f0_target_mean", manner.pitch);
    feat_set_float(utterance->features, "duration_stretch", manner.stretch);
    if (!utt_synth(utterance.get())) throw std::runtime_error("The speech synthesiser failed.");
    const cst_wave* wave = utt_wave(utterance.get());
    // Copied out because the wave belongs to the utterance, which is deleted on return.
    return {wave->samples, wave->samples + wave->num_samples};
}

// One encoder makes one clip: call Write for each sentence in order, then Finish once. The encoder
// carries samples over between calls, so the sentences join into one stream.
class Mp3Writer {
public:
    Mp3Writer() {
        lame_set_in_samplerate(encoder.get(), SampleRate);
        lame_set_num_channels(encoder.get(), 1);
        lame_set_brate(encoder.get(), Kilobits);
        lame_set_quality(encoder.get(), 7);
        // The tag would take up a first frame that has to be filled in after the end, and this
        // clip is only ever appended to.
        lame_set_bWriteVbrTag(encoder.get(), 0);
        Check(lame_init_params(encoder.get()));
    }

    void Write(const std::vector<short>& samples) {
        // At this bit rate a sample takes about a third of a byte, so one byte each is ample, and
        // Slack covers what was held back earlier.
        std::vector<unsigned char> bytes(samples.size() + Slack);
        const int size =
            Check(lame_encode_buffer(encoder.get(), samples.data(), nullptr, static_cast<int>(samples.size()),
                                     bytes.data(), static_cast<int>(bytes.size())));
        clip.append(bytes.begin(), bytes.begin() + size);
    }

    std::string Finish() {
        std::array<unsigned char, Slack> bytes{};
        const int size = Check(lame_encode_flush(encoder.get(), bytes.data(), Slack));
        return clip.append(bytes.begin(), bytes.begin() + size);
    }

private:
    /// The most that LAME holds back from one call to the next.
    static constexpr int Slack = 7200;

    static int Check(int result) {
        if (result < 0) throw std::runtime_error("The MP3 encoder failed.");
        return result;
    }

    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> encoder{lame_init(), lame_close};
    std::string clip;
};

} // namespace

std::string SpeakableText(std::string_view richText) {
    std::string text;
    const auto add = [&text](char c) {
        // Without a blank `rfind` gives npos, and adding 1 wraps it to 0, so the first word is
        // measured from the start.
        const std::size_t wordLength = text.size() - (text.rfind(' ') + 1);
        if (c > ' ' && c <= '~') {
            if (wordLength < LongWord) text += c;
        } else if (wordLength > 0) {
            // Blanks, control characters and unlisted non-ASCII bytes all end a word. Only the
            // first of a run adds a blank, and none is added at the start.
            text += ' ';
        }
    };
    while (!richText.empty()) {
        const auto spelling =
            std::ranges::find_if(Spellings, [&](const auto& entry) { return richText.starts_with(entry.first); });
        if (spelling != std::end(Spellings)) {
            std::ranges::for_each(spelling->second, add);
            richText.remove_prefix(spelling->first.size());
        } else if (const std::size_t tag = TagLength(richText)) {
            richText.remove_prefix(tag);
        } else {
            add(richText.front());
            richText.remove_prefix(1);
        }
    }
    if (text.ends_with(' ')) text.pop_back();
    return text;
}

/// The synthesiser's, for one sentence. The turns are taken in order of arrival, and the synthesiser runs for one of
/// them at a time.
class Narrator::Turn {
public:
    explicit Turn(Narrator& narrator) : narrator(narrator) {
        std::unique_lock lock(narrator.mutex);
        // The number is drawn under the lock, which fixes the order of arrival. Waiting releases
        // the lock, so others can queue up behind.
        const std::uint64_t mine = narrator.nextTurn++;
        narrator.turnEnded.wait(lock, [&] { return narrator.currentTurn == mine; });
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    ~Turn() {
        const std::scoped_lock lock(narrator.mutex);
        ++narrator.currentTurn;
        // Each waiter wants a different number, so all are woken and the right one goes on. This
        // also runs when a reading is refused or fails, so the queue does not stall.
        narrator.turnEnded.notify_all();
    }

private:
    Narrator& narrator;
};

std::string Narrator::Read(const Utterance& utterance, const std::string& reader) {
    // A remembered clip is returned before a number is drawn, so it does not end another reading
    // of the same reader.
    if (auto clip = Recall(utterance)) return std::move(*clip);
    std::uint64_t request = 0;
    {
        const std::scoped_lock lock(mutex);
        request = newest[reader] = ++requests;
    }
    const auto forget = [&] {
        const std::scoped_lock lock(mutex);
        // A newer reading that ended first has taken the entry with it.
        if (const auto entry = newest.find(reader); entry != newest.end() && entry->second == request)
            newest.erase(entry);
    };
    std::string clip;
    try {
        clip = Record(utterance, reader, request);
    } catch (...) {
        forget();
        throw;
    }
    forget();
    Remember(utterance, clip);
    return clip;
}

void Narrator::RefuseIfOvertaken(const std::string& reader, std::uint64_t request) {
    const std::scoped_lock lock(mutex);
    if (hushed) throw Refusal(Status::Unavailable, "The server is stopping.");
    // A missing entry also means overtaken: the newer reading has already finished and removed it.
    if (const auto entry = newest.find(reader); entry == newest.end() || entry->second != request)
        throw Refusal(Status::Conflict, "A newer reading took its place.");
}

std::optional<std::string> Narrator::Recall(const Utterance& utterance) {
    const std::scoped_lock lock(mutex);
    const auto known = std::ranges::find_if(clips, [&](const auto& clip) { return clip.first == utterance; });
    if (known == clips.end()) return std::nullopt;
    // Moves the clip to the front without copying it, and `known` stays valid.
    clips.splice(clips.begin(), clips, known);
    return known->second;
}

void Narrator::Remember(const Utterance& utterance, const std::string& clip) {
    const std::scoped_lock lock(mutex);
    cachedBytes += clips.emplace_front(utterance, clip).second.size();
    // The oldest clips go first, and the size is subtracted before the clip is popped. The newest
    // stays even if it is over the limit alone.
    for (; cachedBytes > MaxCachedBytes && clips.size() > 1; clips.pop_back())
        cachedBytes -= clips.back().second.size();
}

std::string Narrator::Record(const Utterance& utterance, const std::string& reader, std::uint64_t request) {
    // 16000 samples times 320 seconds is 5,120,000 samples.
    constexpr std::size_t MaxSamples = SampleRate * MaxClip.count();
    Mp3Writer writer;
    std::size_t samples = 0;
    for (std::string_view rest = utterance.text; !rest.empty();) {
        const std::string_view sentence = FirstSentence(rest);
        std::vector<short> wave;
        {
            // The turn ends with this block, so others can synthesise while this clip is encoded.
            const Turn turn(*this);
            // Checked after the wait, during which a newer request may have come in.
            RefuseIfOvertaken(reader, request);
            wave = Synthesise(std::string(sentence), utterance);
        }
        samples += wave.size();
        // Numbers spoken in full make a clip far longer than its text.
        if (samples > MaxSamples) throw Refusal(Status::TooLarge, "That is too long to read aloud.");
        writer.Write(wave);
        rest.remove_prefix(sentence.size());
    }
    return writer.Finish();
}

} // namespace server
