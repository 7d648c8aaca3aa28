/*
 * Reads the written sounds and music of the game into Scores. ParseScores feeds a source line by
 * line to a Parser, which remembers the current score and adds voices and notes to it. Order
 * matters: instruments and phrases must stand above their use, "play" below a sound or music, and
 * notes on or below a "play" line. LoadScores puts all files into the same Scores, then checks
 * that the sounds the game needs are there.
 */
#include "pack/sound/Score.h"

#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"

#include <cmath>
#include <span>

namespace pack {
namespace {

// LoadScores refuses content that lacks one of these; further names are allowed.
constexpr std::array GameSounds = {"BGM",          "LoginMusic",       "AttackMusic",    "LoadScreen", "Tap1",
                                   "DefeatSound",  "SuccessSound",     "Menu_Bounce",    "spell_rage", "spell_fire",
                                   "spell_freeze", "Game_Clock_Sound", "spell_lightning"};

using Words = std::span<const std::string>;

double Number(std::string_view text) {
    const auto value = ParseDouble(text);
    Require(value && *value >= 0, "\"{}\" is not a number of 0 or more", text);
    return *value;
}

/// "A4" is 440; "F#5" and "Bb3" are sharp and flat.
double Frequency(std::string_view name) {
    // The position in this string is the semitone above C: D is 2, E 4, F 5, B 11. The gaps stand
    // for the black keys. A space would be found too, but words are split at spaces before they
    // get here.
    const size_t letter = std::string_view("C D EF G A B").find(name.substr(0, 1));
    const bool sharp = name.size() == 3 && name[1] == '#', flat = name.size() == 3 && name[1] == 'b';
    Require((name.size() == 2 || sharp || flat) && letter != std::string_view::npos &&
                IsDigits(name.substr(name.size() - 1)),
            "\"{}\" is not a note", name);
    // A4 is 9 + 12 * 4 = 57, which the next line maps to 440. Bb3 is 11 - 1 + 36 = 46, eleven
    // semitones lower, about 233.
    const int semitone = static_cast<int>(letter) + sharp - flat + 12 * (name.back() - '0');
    return 440 * std::pow(2, (semitone - 57) / 12.0);
}

// Writes straight into the fields behind the pointers. An option that is not given leaves its
// field as it was, and one given twice keeps the last value.
void ReadOptions(Words words, const std::map<std::string, double*>& options) {
    for (const std::string& word : words) {
        const auto pieces = Split(word, '=');
        Require(pieces.size() == 2 && options.contains(pieces[0]), "\"{}\" is not an option here", word);
        *options.at(pieces[0]) = Number(pieces[1]);
    }
}

// Lives for one source, so instruments and phrases are not seen by other files, while the scores
// it fills are shared.
class Parser {
public:
    explicit Parser(Scores& scores) : scores(scores) {}

    void ReadLine(Words words) {
        const std::string& command = words.front();
        // Whatever is not a command counts as notes, so a misspelt command is refused there. The
        // caller must not pass an empty line.
        if (command != "instrument" && command != "phrase" && command != "sound" && command != "music" &&
            command != "play")
            return ReadNotes(words);
        Require(words.size() > 1, "\"{}\" needs a name", command);
        const std::string& name = words[1];
        const Words rest = words.subspan(2);
        // A phrase is expanded when it is declared. It may use phrases above it, and declaring one
        // of those again later does not change it.
        if (command == "instrument")
            ReadInstrument(name, rest);
        else if (command == "phrase")
            phrases[name] = Expand(rest);
        else if (command == "play")
            StartVoice(name, rest);
        else
            StartScore(name, command == "music", rest);
    }

private:
    void ReadInstrument(const std::string& name, Words words) {
        Instrument& made = instruments[name] = {};
        // Partials come first and end at the first word with "=". From there on ReadOptions takes
        // the rest, and refuses a partial among the options.
        for (; !words.empty() && !Contains(words.front(), "="); words = words.subspan(1)) {
            const auto pieces = Split(words.front(), ':');
            Require(pieces.size() == 2, "a partial is written ratio:strength");
            made.partials.push_back({Number(pieces[0]), Number(pieces[1])});
        }
        ReadOptions(words, {{"noise", &made.noise},
                            {"attack", &made.attack},
                            {"decay", &made.decay},
                            {"release", &made.release},
                            {"vibrato", &made.vibrato}});
        Require(made.attack > 0 && made.release > 0, "with no attack or release, every note would click");
    }

    void StartScore(const std::string& name, bool loops, Words options) {
        // Must come before the entry is made below. As the scores are shared, it also catches a
        // name that another file has used.
        Require(!scores.contains(name), "{} is declared twice", name);
        score = &(scores[name] = {.loops = loops});
        ReadOptions(options, {{"step", &score->secondsPerStep}, {"peak", &score->peak}, {"echo", &score->echo}});
        Require(score->secondsPerStep > 0 && score->peak <= 1, "step is above 0, and peak at most 1");
    }

    void StartVoice(const std::string& instrument, Words words) {
        Require(score != nullptr, "\"play\" belongs below a sound or music");
        Require(instruments.contains(instrument), "there is no instrument \"{}\"", instrument);
        Require(!words.empty(), "\"play\" needs a volume");
        score->voices.push_back({.instrument = instruments.at(instrument), .volume = Number(words.front())});
        // Notes may follow the volume on the same line; later lines of notes go on with the same
        // voice.
        ReadNotes(words.subspan(1));
    }

    /// Puts phrases in place of their names: "$waltz", or "$waltz*4" for four times.
    std::vector<std::string> Expand(Words words) const {
        std::vector<std::string> expanded;
        for (const std::string& word : words) {
            if (!word.starts_with('$')) {
                expanded.push_back(word);
                continue;
            }
            const auto pieces = Split(word.substr(1), '*');
            Require(phrases.contains(pieces[0]), "there is no phrase \"{}\"", pieces[0]);
            // A count of 0 leaves the phrase out. The stored words hold no "$" any more, so one
            // pass is enough.
            for (int times = pieces.size() > 1 ? RoundToInt(Number(pieces[1])) : 1; times > 0; --times)
                std::ranges::copy(phrases.at(pieces[0]), std::back_inserter(expanded));
        }
        return expanded;
    }

    void ReadNotes(Words words) {
        Require(score && !score->voices.empty(), "notes belong below a \"play\"");
        Voice& voice = score->voices.back();
        for (const std::string& word : Expand(words)) {
            // A bar line is for the reader and takes no time; any other word takes one step.
            if (word == "|") continue;
            if (word == "-") {
                // Lengthens the notes that end exactly here, so a whole chord is held. In "C4+E4 -
                // . -" both notes last 2 steps; the last "-" finds none that ends at step 3 and
                // acts as a rest.
                for (Note& note : voice.notes) note.steps += note.start + note.steps == voice.steps;
            } else if (word != ".") {
                for (const std::string& tone : Split(word, '+')) {
                    const auto ends = Split(tone, '>');
                    // "A4>E5" stores 440 and about 659; a tone without ">" stores its frequency
                    // twice. All tones of a chord start at the same step, which is counted once,
                    // after the loop.
                    voice.notes.push_back({voice.steps, 1, Frequency(ends.front()), Frequency(ends.back())});
                }
            }
            ++voice.steps;
        }
    }

    Scores& scores;
    // Null until the first sound or music, which is why StartVoice and ReadNotes test it.
    Score* score = nullptr;
    std::map<std::string, Instrument> instruments;
    std::map<std::string, std::vector<std::string>> phrases;
};

} // namespace

void ParseScores(std::string_view source, Scores& scores) {
    Parser parser(scores);
    for (int number = 1; const std::string& line : Split(source, '\n')) {
        const auto words = SplitNonEmpty(Trim(line), ' ');
        Within(fmt::format("line {}", number++), [&] {
            if (!words.empty() && !words.front().starts_with('#')) parser.ReadLine(words);
        });
    }
    // Checked at the end, since voices and notes arrive over many lines.
    for (const auto& [name, score] : scores) {
        Require(!score.voices.empty(), "{} plays nothing", name);
        for (const Voice& voice : score.voices) {
            Require(!voice.notes.empty(), "{} has a voice with no notes", name);
            // Voices of 16 and 12 steps would drift apart at the first repeat. A sound that does
            // not loop may have voices of different lengths.
            Require(!score.loops || voice.steps == score.voices.front().steps,
                    "{} has voices of {} and of {} steps, so it cannot loop", name, score.voices.front().steps,
                    voice.steps);
        }
    }
}

Scores LoadScores(const fs::path& contentFolder) {
    Scores scores;
    for (const fs::path& path : FilesBelow(contentFolder / "sounds"))
        Within(path.lexically_relative(contentFolder).string(), [&] { ParseScores(ReadFile(path), scores); });
    // Waits until all files are read, as a needed sound may stand in any of them.
    for (const char* name : GameSounds) Require(scores.contains(name), "sounds: the game needs {}", name);
    return scores;
}

std::set<std::string> NamesOf(const Scores& scores) {
    std::set<std::string> names;
    for (const auto& entry : scores) names.insert(entry.first);
    return names;
}

} // namespace pack
