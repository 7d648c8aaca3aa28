#pragma once

#include <cstdlib>
#include <filesystem>

/// A new empty folder, removed with all it holds when this goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quillhaven-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path = pattern;
    }
    /// The folder of another process, which that one removes.
    explicit TempFolder(std::filesystem::path borrowed) : path(std::move(borrowed)), owned(false) {}
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        if (owned) std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
    std::filesystem::path path;
    bool owned = true;
};
