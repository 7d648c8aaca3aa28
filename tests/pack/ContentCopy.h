#pragma once

#include "pack/Pack.h"

#include <gtest/gtest.h>

#include <unistd.h>

/// The real sources and the index of the real art, copied so that a test can spoil them.
class ContentCopy {
public:
    ContentCopy() {
        const pack::Folders real = pack::BuildFolders();
        pack::fs::create_directories(folders.art);
        pack::fs::copy(real.content, folders.content, pack::fs::copy_options::recursive);
        for (const char* file : {"assets.json", "index.json"}) pack::fs::copy(real.art / file, folders.art);
    }

    ContentCopy(const ContentCopy&) = delete;
    ~ContentCopy() { pack::fs::remove_all(root); }

    /// Replaces the first `from` in a file.
    static void Edit(const pack::fs::path& file, std::string_view from, std::string_view to) {
        std::string text = pack::ReadFile(file);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
        pack::WriteFile(file, text.replace(at, from.size(), to));
    }

    const pack::fs::path root = pack::fs::path(testing::TempDir()) / fmt::format("quillhaven-pack-{}", getpid());
    const pack::Folders folders{root / "content", root / "art", root / "packed"};
};

/// The message with which `work` is refused, or an empty text.
template <class Work>
std::string Refusal(Work work) {
    try {
        work();
        return "";
    } catch (const pack::ContentError& error) {
        return error.what();
    }
}
