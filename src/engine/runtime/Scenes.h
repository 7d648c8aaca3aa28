#pragma once

#include "engine/runtime/Object.h"

/// A scene on its way in. Its progress stays at 0.9 for as long as its activation is held back.
struct SceneLoad {
    static constexpr float ReadyProgress = 0.9f;

    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    /// Called as the scene comes in, before its first picture.
    std::function<void()> onDone;
};

/// A scene is a template that is created at the root and unloaded as a whole. Loads take effect in a later frame, never
/// inside the call: the next one, unless the activation is held back. Scenes are drawn in the order of their layouts'
/// `z`, and then of their loading.
namespace Scenes {

/// In place of all loaded scenes.
std::shared_ptr<SceneLoad> Load(const std::string& name);
std::shared_ptr<SceneLoad> LoadAdditive(const std::string& name);
/// Takes out the scene that has this name now, in the frame in which a load released now comes in, and before it.
void Unload(const std::string& name);

Ref<Object> Find(const std::string& name);
int LoadedCount();
/// Takes the object out of its scene, so that it survives it.
void KeepAcrossLoads(Object& object);

} // namespace Scenes
