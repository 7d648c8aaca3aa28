/*
 * Splits an expanded line into a name, arguments and options, and lets the code that carries the
 * command out take the options one by one. Whatever has not been taken when RefuseOtherOptions
 * runs is reported as unknown, so that call belongs after the last Take.
 */
#include "art/compiler/Command.h"

#include <algorithm>

#include <fmt/format.h>

namespace art {

size_t OptionNameLength(std::string_view word) {
    const auto end = std::ranges::find_if_not(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    return end != word.end() && *end == '=' ? end - word.begin() : 0;
}

// Options are told apart before expansion, so a variable whose value contains "=" still makes an
// argument. The line is held by reference and must outlive the command.
Command::Command(const Line& line, Environment& environment)
    : line(line), name(Expand(line.words.front(), environment)) {
    for (size_t i = 1; i < line.words.size(); ++i) {
        const std::string_view word = line.words[i];
        if (const size_t length = OptionNameLength(word))
            options.emplace_back(word.substr(0, length), Expand(word.substr(length + 1), environment));
        else
            arguments.push_back(Expand(word, environment));
    }
}

const std::string& Command::Argument(size_t index, const char* what) const {
    if (index >= arguments.size()) throw Mistake(fmt::format("\"{}\" needs {}", name, what));
    return arguments[index];
}

std::string Command::From(size_t first) const {
    return fmt::to_string(fmt::join(arguments.begin() + std::min(first, arguments.size()), arguments.end(), " "));
}

std::optional<std::string> Command::Take(std::string_view option) {
    auto found = std::ranges::find_if(options, [&](const auto& entry) { return entry.first == option; });
    if (found == options.end()) return std::nullopt;
    std::string value = std::move(found->second);
    // Only the first match is removed; an option given twice leaves its second copy to be refused.
    options.erase(found);
    return value;
}

float Command::TakeNumber(std::string_view option, float otherwise) {
    auto value = Take(option);
    return value ? Number(*value) : otherwise;
}

void Command::RefuseOtherOptions() const {
    if (!options.empty()) throw Mistake(fmt::format("\"{}\" has no option \"{}\"", name, options.front().first));
}

} // namespace art
