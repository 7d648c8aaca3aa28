/*
 * Builds the land around the base and swaps the picture of its world. Awake creates the
 * background, waterfalls, gate and grid lines as children of this object. ChangeWorld notes the
 * wanted world and asks for its picture; when that arrives, the background changes and the reward
 * data is fetched to learn which waterfall belongs to it. Each answer is compared with
 * `wantedWorld`, because a newer request may have overtaken it.
 */
#include "scene/controller/Scenery.h"

#include "core/windows/UIManager.h"
#include "engine/world/Art.h"
#include "engine/world/Renderers.h"
#include "scene/SceneManager.h"
#include "scene/grid/GroundManager.h"
#include "state/DataBaseManager.h"
#include "state/assets/AssetController.h"

namespace {

constexpr auto DefaultBackground = "worlds/default";

Ref<Object> Place(const char* name, Ref<Object> parent, Vector3 position) {
    const auto object = Object::Create(name, std::move(parent));
    object->position = position;
    return object;
}

void AddGridLines(Ref<Object> parent) {
    std::vector<Vector3> cells;
    // One tile per node of the grid. The parent sits at half a cell, so the tile of node (0, 0) is
    // placed at (0.5, 0.5).
    for (int x = 0; x < GroundManager::nodeWidth; ++x)
        for (int z = 0; z < GroundManager::nodeHeight; ++z) cells.push_back({float(x), 0, float(z)});

    const auto grid = Place("Grid", std::move(parent), {0.5f, 0, 0.5f});
    // The lines start hidden; whoever needs them switches the object on.
    grid->SetActive(false);
    const auto tiles = grid->Add<SpriteRenderer>(Art::Picture("markers/tile-green"), WorldLayer::Marks);
    tiles->tint.a = 0.3f;
    tiles->SetTiles(std::move(cells));
}

} // namespace

void Scenery::Awake() {
    instance = this;
    const Ref<Object> land = &GetObject();
    background =
        Place("Background", land, Middle)->Add<SpriteRenderer>(Art::Picture(DefaultBackground), WorldLayer::Ground);
    waterfalls = Object::Create("Waterfalls", land);
    for (const Vector3 lake : {Vector3{6, 0, 49.6f}, Vector3{49.6f, 0, 6}})
        Place("Waterfall", waterfalls, lake)->Add<SkeletonRenderer>(Art::Skeleton("worlds/waterfall"));
    Place("SeasonGate", land, {50, 0, 37})->Add<SkeletonRenderer>(Art::Skeleton("worlds/season"));
    AddGridLines(land);
}

void Scenery::ChangeWorld(int bgId, bool save) {
    // Noted before any request goes out, and for the default world too, so that a picture still on
    // its way is turned down when it arrives.
    wantedWorld = bgId;
    if (bgId == 0) {
        background->SetSprite(Art::Picture(DefaultBackground));
        return EnableWaterfalls(true);
    }
    const auto show = [this, bgId, save](const SpritePtr& sprite, const AssetConfigPtr&) {
        // Asked for world 3 and then 5, a late picture of 3 finds 5 here and is dropped, without
        // being shown or saved.
        if (wantedWorld != bgId) return;
        // A world that cannot be had leaves the last one on screen, which is better than a placeholder.
        if (sprite && sprite != AssetController::LoadingSprite()) background->SetSprite(sprite);
        if (save) DataBaseManager::UpdateBackground(bgId, true);
        UIManager::HideSceneEnteringWindow();
        SetCorrectWaterfall(bgId);
    };
    AssetController::GetSpriteById(fmt::format("world-{}", bgId), WhileAlive(show));
}

void Scenery::SetCorrectWaterfall(int bgId) {
    const RewardPtr world = SceneData::GetBackgroundRewardById(bgId);
    // Capturing `world` by value keeps the reward alive until its data is there. The wanted world
    // is compared again, since it may have changed during this second wait.
    world->GetFullRewardData(WhileAlive([this, bgId, world] {
        if (wantedWorld == bgId) SceneManager::UpdateWaterfalls(world->waterfallId);
    }));
}

void Scenery::EnableWaterfalls(bool enabled) {
    waterfalls->SetActive(enabled);
}
