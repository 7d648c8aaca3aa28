#pragma once

#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "art/compiler/Compiler.h"
#include "engine/skeleton/Sprite.h"

/// A folder that goes with the test.
struct ScratchFolder {
    ScratchFolder() { create_directories(path); }
    ~ScratchFolder() { remove_all(path); }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        create_directories((path / name).parent_path());
        std::ofstream(path / name) << text;
        return path / name;
    }

    static inline int made = 0;
    const std::filesystem::path path = testing::TempDir() + fmt::format("quillhaven-art-{}-{}", getpid(), ++made);
};

inline art::Compiled CompileText(const std::string& text) {
    const ScratchFolder folder;
    return art::Compile({folder.Write("test.art", "paint ink #33264d\n" + text)});
}

inline SkeletonDataPtr RigOf(const std::string& text) {
    const art::Compiled compiled = CompileText(text);
    if (!compiled.mistakes.empty()) throw std::runtime_error(compiled.mistakes.front());
    // The game sees only what survives packing.
    return SkeletonData::Decode(compiled.variants.at(0).rig->Encode());
}

inline SpritePtr SpriteOf(const std::string& text) {
    return std::make_shared<Sprite>(RigOf(text));
}
