#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The files beside the database. All of them are for their owner's eyes only.
namespace server {

std::string ReadWholeFile(const std::filesystem::path& file);
/// Makes the file, and its folder, when missing.
void TouchPrivateFile(const std::filesystem::path& file);
/// Replaces the file whole or not at all.
void WritePrivateFile(const std::filesystem::path& file, std::string_view text);

/// Keeps a second server away from a data folder. The system lets go of it when the process dies.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

/// Made at the first start and kept in `keys.json`. Only `session` is secret from the clients.
struct Keys {
    static Keys LoadOrCreate(const std::filesystem::path& folder);

    std::string session;
    std::string education;
    std::string platform;
    std::string signing;
    std::string pseudonym;
    std::string analyticsProject;
    std::string log;
    std::string chatQuestions;
    std::string chatAnswers;
    /// Only for grown-ups who send mail; never in client.json.
    std::string staff;
};

} // namespace server
