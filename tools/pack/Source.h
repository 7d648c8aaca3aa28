#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Reading and writing files, and refusing content in words that lead its author to the place.
namespace pack {

namespace fs = std::filesystem;

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    throw ContentError(fmt::format(reason, std::forward<Args>(args)...));
}

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> reason, Args&&... args) {
    if (!holds) Refuse(reason, std::forward<Args>(args)...);
}

/// Runs `work`, and puts `place` (a file, a line, a record) in front of the message of anything it throws.
template <class Work>
auto Within(std::string_view place, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        Refuse("{}: {}", place, error.what());
    }
}

std::string ReadFile(const fs::path& path);
/// Makes the folder if need be. A reader sees the old file or the new one, never a part.
void WriteFile(const fs::path& path, std::string_view bytes);
/// The files below `folder`, sorted; none when it does not exist.
std::vector<fs::path> FilesBelow(const fs::path& folder);

} // namespace pack
