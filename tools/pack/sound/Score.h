#pragma once

#include "pack/Source.h"

#include <map>
#include <set>
#include <vector>

/// Sounds and music as notes, and the text format that they are written in (see docs/content.md).
namespace pack {

struct Instrument {
    struct Partial {
        /// Of the note's frequency.
        double ratio;
        double strength;
    };

    std::vector<Partial> partials;
    /// Strength of a hiss that is filtered around the note's pitch.
    double noise = 0;
    /// Seconds to swell.
    double attack = 0.005;
    /// How fast a held note dies away, per second; higher partials go faster.
    double decay = 0;
    /// Seconds to fade once the note is let go.
    double release = 0.05;
    /// Depth, as a share of the frequency.
    double vibrato = 0;
};

struct Note {
    int start;
    int steps;
    /// In hertz. They differ in a glide.
    double from;
    double to;
};

struct Voice {
    Instrument instrument;
    double volume = 1;
    std::vector<Note> notes;
    int steps = 0;
};

struct Score {
    /// Music repeats: what still rings at its end is heard at its start.
    bool loops = false;
    double secondsPerStep = 0.1;
    /// The loudest sample, where 1 is full scale.
    double peak = 0.9;
    /// Strength of the room's first reflection.
    double echo = 0;
    std::vector<Voice> voices;
};

using Scores = std::map<std::string, Score>;

/// Adds what `source` declares.
void ParseScores(std::string_view source, Scores& scores);
/// Refuses a set that lacks one of the sounds that the game plays by name.
Scores LoadScores(const fs::path& contentFolder);
std::set<std::string> NamesOf(const Scores& scores);

} // namespace pack
