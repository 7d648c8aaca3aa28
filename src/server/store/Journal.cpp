#include "server/store/Journal.h"

#include <fstream>

#include "server/store/DataFolder.h"

namespace server {

void Journal::Append(const Json& record) const {
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() > MaxBytes) std::filesystem::rename(file, file.string() + ".old", error);
    TouchPrivateFile(file);
    std::ofstream(file, std::ios::app) << line;
}

} // namespace server
