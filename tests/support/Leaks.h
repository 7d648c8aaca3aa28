/*
 * Finds the files below a folder, at any depth, that contain a given piece of text.
 */
#pragma once

#include "engine/storage/DataFolder.h"
#include "engine/text/Strings.h"

#include <filesystem>

/// How every session token of our server begins.
inline constexpr auto TokenStart = "eyJhbGciOi";

// A file for which ReadFile gives no content is searched as empty text.
inline std::vector<std::string> FilesHolding(const std::filesystem::path& folder, std::string_view secret) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && Contains(ReadFile(entry.path()).value_or(""), secret))
            files.push_back(entry.path());
    return files;
}
