/*
 * Picks, creates and remembers one folder, and reads or replaces whole files. Open stores the
 * resolved path in shared state, and Path returns it from then on. WriteFileAtomically fills a
 * draft beside the target, syncs it and renames it over the target.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

fs::path opened;

// write may take part of the bytes or be interrupted by a signal, so the loop goes on with what is
// left.
bool WriteAndSync(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fdatasync(file) == 0;
}

} // namespace

fs::path DataFolder::Default(std::string_view name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as is an empty one.
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / name;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / name;
}

void DataFolder::Open(const fs::path& folder) {
    std::error_code error;
    // True only for a folder created just now, so an existing one keeps its permissions.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        throw std::runtime_error(fmt::format("cannot use {} as the data folder: {}", folder.string(), error.message()));
    }
    opened = fs::canonical(folder);
}

const fs::path& DataFolder::Path() {
    return opened;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // Opening a directory as a stream can succeed on Linux, hence the second check.
    if (!stream || !fs::is_regular_file(file, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;

    const bool written = WriteAndSync(descriptor, bytes);
    // The descriptor is closed even after a failed write.
    if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    fs::remove(draft, ignored);
    return false;
}
