#pragma once

#include <filesystem>

#include "server/http/Message.h"

namespace server {

/// A file of JSON lines that never grows past a bound: when it is full it replaces its predecessor, `NAME.old`, and
/// starts afresh. A line that cannot be written is taken back whole, and refused as on a full disk.
class Journal {
public:
    static constexpr std::uintmax_t MaxBytes = 2 * 1024 * 1024;

    explicit Journal(std::filesystem::path file) : file(std::move(file)) {}
    void Append(const Json& record) const;

private:
    std::filesystem::path file;
};

} // namespace server
