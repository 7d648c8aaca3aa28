#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The folder that holds everything the game keeps on this device. Until one is opened nothing is written anywhere,
/// and preferences last for the run.
namespace DataFolder {

/// `name` below the user's XDG data folder.
std::filesystem::path Default(std::string_view name);
/// Creates the folder, for its owner alone. Throws std::runtime_error with one clear line when it cannot be written.
void Open(const std::filesystem::path& folder);
/// Absolute; empty until a folder is opened.
const std::filesystem::path& Path();

} // namespace DataFolder

std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// After a crash the file holds either its old bytes or all of the new ones. Creates missing folders.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
