/*
 * Appends one JSON line at a time, moving a full file aside first and cutting the file back to its
 * former length when a write fails. Nothing here takes a lock, so calls on one file must take
 * turns, or that cut could remove another call's line.
 */
#include "server/store/Journal.h"

#include <fstream>

#include "server/store/DataFolder.h"

namespace server {

void Journal::Append(const Json& record) const {
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // With 2097000 bytes stored, a line of 200 would pass the bound of 2097152, so the file is
    // renamed over the older one.
    if (!error && size + line.size() > MaxBytes) std::filesystem::rename(file, file.string() + ".old", error);
    std::error_code missing;
    // Measured after the renaming, as the line may now go into a new file.
    const std::uintmax_t kept = std::filesystem::file_size(file, missing);
    try {
        TouchPrivateFile(file);
    } catch (const std::exception&) {
        throw DiskFullRefusal();
    }
    std::ofstream stream(file, std::ios::app);
    stream << line << std::flush;
    if (stream) return;
    // Half a line would spoil the one after it.
    std::filesystem::resize_file(file, missing ? 0 : kept, error);
    throw DiskFullRefusal();
}

} // namespace server
