/*
 * Helpers that turn art text into compiled variants, rigs or sprites, each building on the one
 * before, by way of a file in a temporary folder.
 */
#pragma once

#include <gtest/gtest.h>

#include "art/compiler/Compiler.h"
#include "engine/skeleton/Sprite.h"
#include "engine/storage/DataFolder.h"
#include "support/TempFolder.h"

inline std::filesystem::path Written(const std::filesystem::path& file, std::string_view text) {
    EXPECT_TRUE(WriteFileAtomically(file, text));
    return file;
}

// The added paint line makes `ink` known to all sources and moves their line numbers down by one.
inline art::Compiled CompileText(const std::string& text) {
    const TempFolder folder;
    return art::Compile({Written(folder / "test.art", "paint ink #33264d\n" + text)});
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
