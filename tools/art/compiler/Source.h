#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

/// One command of an art file, with the commands indented below it.
struct Line {
    /// "file:line", for messages.
    std::string place;
    /// Never empty. Quotes are taken off; variables and expressions are still as they were written.
    std::vector<std::string> words;
    /// All that follows the first word.
    std::string rest;
    std::vector<Line> block;
};

/// A mistake in an art file. The interpreter adds where it is.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A mistake whose message starts with its place.
struct PlacedMistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<Line> ParseSource(const std::string& text, const std::string& fileName);
std::vector<Line> ReadSource(const std::filesystem::path& file);

} // namespace art
