/*
 * Turns a name into a rig file in the shared art folder, decodes it and wraps it in a sprite that
 * is kept for the life of the process. A request for a skeleton goes through the same kept sprite,
 * so both share one read.
 */
#include "engine/world/Art.h"

#include "engine/bundles/Bundle.h"
#include "engine/runtime/Application.h"
#include "engine/storage/DataFolder.h"

namespace {

std::filesystem::path FileOf(const std::string& name) {
    return Application::SharedFolder() / "art" / (name + ".rig");
}

SpritePtr Read(const std::string& name) {
    const auto bytes = Art::Exists(name) ? ReadFile(FileOf(name)) : std::nullopt;
    const auto bundle = bytes ? Bundle::Decode(*bytes) : std::nullopt;
    if (SkeletonDataPtr rig = bundle ? SkeletonData::FromBundle(*bundle) : nullptr)
        return std::make_shared<Sprite>(std::move(rig));
    Log::Error("There is no art named \"{}\"", name);
    return nullptr;
}

} // namespace

SkeletonDataPtr Art::Skeleton(const std::string& name) {
    const SpritePtr sprite = Picture(name);
    return sprite ? sprite->Rig() : nullptr;
}

SpritePtr Art::Picture(const std::string& name) {
    static auto* known = new std::map<std::string, SpritePtr>;
    auto [entry, isNew] = known->try_emplace(name);
    // A null is kept too, so a name that failed is logged once and stays null even if its file
    // appears later.
    if (isNew) entry->second = Read(name);
    return entry->second;
}

bool Art::Exists(const std::string& name) {
    // Names also come from downloaded catalogues, and must not lead out of the folder.
    std::error_code ignored;
    // Subfolders pass, as in "trees/oak", but two dots in a row are refused anywhere, even in
    // "a..b".
    return !name.starts_with('/') && name.find("..") == name.npos && is_regular_file(FileOf(name), ignored);
}
