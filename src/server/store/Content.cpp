/*
 * Serves packed content from one root folder in two ways. JSON documents are parsed once and kept
 * in a map behind a mutex, while files asked for by path are read anew each time, after the path
 * has been resolved and held to its folder.
 */
#include "server/store/Content.h"

#include "server/store/DataFolder.h"

namespace server {
namespace {

namespace fs = std::filesystem;

std::string MediaType(const fs::path& file) {
    if (file.extension() == ".svg") return "image/svg+xml";
    if (file.extension() == ".png") return "image/png";
    if (file.extension() == ".webm") return "video/webm";
    return "application/octet-stream";
}

} // namespace

Content::Content(const fs::path& folder)
    : root(folder.empty() ? fs::read_symlink("/proc/self/exe").parent_path() / "../share/quillhaven/content" : folder) {
}

const Json& Content::Document(const std::string& name) {
    const std::scoped_lock lock(mutex);
    auto found = documents.find(name);
    // Map entries stay where they are and none is removed, so the reference outlives the lock. A
    // failed read or parse stores nothing, and the next call tries again.
    if (found == documents.end()) found = documents.emplace(name, Json::parse(ReadWholeFile(root / name))).first;
    return found->second;
}

Response Content::File(std::string_view folder, std::span<const std::string> path) const {
    std::error_code error;
    const fs::path top = fs::canonical(root / folder, error);
    fs::path file = top;
    for (const std::string& segment : path) file /= segment;
    // System calls stop at a NUL, so it is looked for before the path is resolved. Links and `..`
    // are gone before the comparison below, whose added slash keeps a neighbour such as `art-old`
    // from passing as part of `art`.
    const bool hasNul = file.native().find('\0') != std::string::npos;
    file = fs::canonical(file, error);
    if (hasNul || top.empty() || !file.native().starts_with(top.native() + '/') || !fs::is_regular_file(file, error)) {
        throw Refusal(Status::NotFound, "There is no such file.");
    }
    return {MediaType(file), ReadWholeFile(file)};
}

} // namespace server
