/*
 * Reads and writes the small files that lie beside the database. Files are made through one helper
 * that opens them for their owner alone, and on it rest the replacement of a file by way of a
 * draft, the lock that a server holds on its folder, and the store of keys. The keys are read back
 * at each start, and only missing ones are made.
 */
#include "server/store/DataFolder.h"

#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

#include "server/auth/Secrets.h"
#include "server/http/Message.h"

namespace server {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file, int error = errno) {
    throw std::runtime_error(
        fmt::format("Cannot {} {}: {}.", action, file.string(), std::generic_category().message(error)));
}

int OpenPrivate(const std::filesystem::path& file, int flags) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) Fail("make", file.parent_path(), error.value());
    // The mode counts only when the file is made; an existing file keeps its own. Close-on-exec
    // keeps a started program from inheriting the descriptor, and with it the folder's lock.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, S_IRUSR | S_IWUSR);
    if (descriptor < 0) Fail("write", file);
    return descriptor;
}

} // namespace

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) Fail("read", file);
    std::string text(std::filesystem::file_size(file), '\0');
    if (!stream.read(text.data(), std::ssize(text))) Fail("read", file);
    return text;
}

void TouchPrivateFile(const std::filesystem::path& file) {
    // Closing a descriptor of an existing database would give up this process's locks on it.
    if (!std::filesystem::exists(file)) close(OpenPrivate(file, 0));
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path draft = file.string() + ".new";
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(fdopen(OpenPrivate(draft, O_TRUNC), "w"), fclose);
    if (!stream || fwrite(text.data(), 1, text.size(), stream.get()) != text.size() || fflush(stream.get()) != 0 ||
        fsync(fileno(stream.get())) != 0) {
        Fail("write", file);
    }
    // The draft lies in the same folder because a rename replaces a file in one step only within
    // one file system. Its bytes are flushed to the disk first, or a power cut could leave the
    // final name on an incomplete file.
    std::filesystem::rename(draft, file);
}

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor(OpenPrivate(folder / "server.lock", 0)) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
    close(descriptor);
    throw std::runtime_error(fmt::format("Another server is already using {}.", folder.string()));
}

FolderLock::~FolderLock() {
    close(descriptor);
}

Keys Keys::LoadOrCreate(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "keys.json";
    const Json stored =
        std::filesystem::exists(file) ? Json::parse(ReadWholeFile(file), nullptr, false) : Json::object();
    Json complete = stored;
    // A file that does not parse yields a value that is no object, so the first call throws and
    // nothing is overwritten. An object that lacks one name, say `staff`, gets a new value for it
    // and keeps the other nine.
    const auto key = [&](const char* name) -> std::string {
        if (complete.is_object() && !complete.contains(name)) complete[name] = RandomHex(20);
        if (!complete.is_object() || !complete[name].is_string() || complete[name] == "") {
            throw std::runtime_error(fmt::format("{} is damaged. Remove it to have new keys made.", file.string()));
        }
        return complete[name];
    };
    Keys keys{.session = key("session"),
              .education = key("education"),
              .platform = key("platform"),
              .signing = key("signing"),
              .pseudonym = key("pseudonym"),
              .analyticsProject = key("analytics_project"),
              .log = key("log"),
              .chatQuestions = key("chat_questions"),
              .chatAnswers = key("chat_answers"),
              .staff = key("staff")};
    if (complete != stored) WritePrivateFile(file, complete.dump(2) + "\n");
    return keys;
}

} // namespace server
