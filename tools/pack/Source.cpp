/*
 * Reads, writes and lists files for the packer.
 */
#include "pack/Source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pack {

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    Require(file.is_open(), "cannot read {}", path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // Lies beside the target, so that the rename stays within one file system.
    const fs::path draft = path.string() + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so the check below also sees a late failure, such as a full
    // disk.
    file.close();
    Require(file.good(), "cannot write {}", path.string());
    fs::rename(draft, path);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // The iterator's own order is unspecified and could differ between machines.
    std::ranges::sort(files);
    return files;
}

} // namespace pack
