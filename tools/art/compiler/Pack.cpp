/*
 * Encodes a variant once for each of its homes, writes the bytes under the home's bundle name and
 * notes a summary under the same name. The old output is deleted first and the two JSON files come
 * last, so a write that throws leaves the folder partly filled.
 */
#include "art/compiler/Pack.h"

#include <fstream>

#include "engine/bundles/Bundle.h"
#include "engine/skeleton/Sprite.h"

namespace art {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The flush comes before the test, so that a full disk is noticed here; an error in the
    // destructor would go unseen.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

Bundle BundleOf(const Variant& variant, const Variant::Home& home) {
    // A copy, because clearing the animations for a texture must not take them from the variant's
    // other homes.
    SkeletonData rig = *variant.rig;
    if (home.asTexture) rig.animations.clear();
    const std::string kind(home.asTexture ? Sprite::EntryKind : SkeletonData::EntryKind);
    return {home.bundle, {{rig.name, kind, rig.Encode()}}};
}

nlohmann::ordered_json Summary(const Variant& variant) {
    std::vector<std::string> skins, animations;
    for (const auto& skin : variant.rig->skins) skins.push_back(skin.name);
    for (const auto& animation : variant.rig->animations) animations.push_back(animation.name);
    return {{"builtIn", variant.builtIn}, {"skins", skins}, {"animations", animations}};
}

} // namespace

void Pack(const Compiled& compiled, const fs::path& folder) {
    for (const char* part : {"bundles", "builtin"}) {
        // Only these two subfolders are emptied, which removes bundles that are no longer made.
        fs::remove_all(folder / part);
        fs::create_directories(folder / part);
    }
    auto index = nlohmann::ordered_json::object();
    for (const Variant& variant : compiled.variants) {
        for (const Variant::Home& home : variant.homes) {
            // The ending lets "avatar" and "avatar/head" both be names of built-in art.
            Write(variant.builtIn ? folder / "builtin" / (home.bundle + ".rig") : folder / "bundles" / home.bundle,
                  BundleOf(variant, home).Encode());
            index[home.bundle] = Summary(variant);
        }
    }
    Write(folder / "assets.json", nlohmann::ordered_json(compiled.configurations).dump(1));
    Write(folder / "index.json", index.dump(1));
}

} // namespace art
