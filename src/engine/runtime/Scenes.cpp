#include "engine/runtime/Scenes.h"

#include "engine/runtime/GiveBack.h"
#include "engine/runtime/Loop.h"
#include "engine/runtime/Templates.h"

namespace {

/// A scene is much of what the program holds, so what it leaves behind is given back once it has gone.
void Destroyed(const Ref<Object>& scene) {
    scene->Destroy();
    GiveBack::GraphicsAndFreePages();
}

std::vector<Ref<Object>>& Loaded() {
    static std::vector<Ref<Object>> loaded;
    std::erase(loaded, nullptr);
    return loaded;
}

Routine RunLoad(std::string name, bool replaceAll, std::shared_ptr<SceneLoad> load) {
    co_await NextFrame();
    load->progress = SceneLoad::ReadyProgress;
    // A load that nobody holds back comes in at once; a held one shows its progress for a frame at least.
    if (!load->allowActivation) {
        co_await NextFrame();
        co_await WaitUntil([&] { return load->allowActivation; });
    }
    if (replaceAll)
        for (const Ref<Object>& scene : std::exchange(Loaded(), {})) Destroyed(scene);
    const Ref<Object> scene = Templates::Create(name, {});
    Loaded().push_back(scene);
    load->progress = 1;
    load->isDone = true;
    if (load->onDone) load->onDone();
}

std::shared_ptr<SceneLoad> StartLoad(const std::string& name, bool replaceAll) {
    const auto load = std::make_shared<SceneLoad>();
    Owner::Program().StartRoutine(RunLoad(name, replaceAll, load));
    return load;
}

} // namespace

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name) {
    return StartLoad(name, true);
}

std::shared_ptr<SceneLoad> Scenes::LoadAdditive(const std::string& name) {
    return StartLoad(name, false);
}

void Scenes::Unload(const std::string& name) {
    Loop::Post([scene = Find(name)] {
        if (scene) Destroyed(scene);
    });
}

Ref<Object> Scenes::Find(const std::string& name) {
    for (const Ref<Object>& scene : Loaded())
        if (scene->Name() == name) return scene;
    return {};
}

int Scenes::LoadedCount() {
    return int(Loaded().size());
}

void Scenes::KeepAcrossLoads(Object& object) {
    object.SetParent({});
}
