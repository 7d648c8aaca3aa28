#pragma once

#include <filesystem>
#include <mutex>
#include <span>

#include "server/http/Message.h"

namespace server {

/// The packed content (docs/content.md). Each document is read when it is first asked for, and then kept.
class Content {
public:
    /// An empty path means the content that was installed with the running program.
    explicit Content(const std::filesystem::path& folder);

    const Json& Document(const std::string& name);
    /// A file below one of the content's folders; 404 for any path that leads elsewhere.
    Response File(std::string_view folder, std::span<const std::string> path) const;

private:
    std::filesystem::path root;
    std::mutex mutex;
    std::map<std::string, Json> documents;
};

} // namespace server
