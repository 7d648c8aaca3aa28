#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/compiler/Expression.h"
#include "art/compiler/Source.h"

namespace art {

/// A line with its variables and expressions filled in, and its options set apart. Options are taken as they are
/// used, so that any left over can be reported.
struct Command {
    Command(const Line& line, Environment& environment);

    const std::string& Argument(size_t index, const char* what) const;
    /// The arguments from `first` on, joined by spaces.
    std::string From(size_t first) const;
    std::optional<std::string> Take(std::string_view option);
    float TakeNumber(std::string_view option, float otherwise);
    void RefuseOtherOptions() const;

    const Line& line;
    std::string name;
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> options;
};

/// The length of the name in a word of the form name=value; 0 for any other word.
size_t OptionNameLength(std::string_view word);

} // namespace art
