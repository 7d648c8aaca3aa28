/*
 * Checks the loading of scenes and windows against a fake asset system whose loads take a set
 * number of frames. A test wires channels into a controller, enables it and dispatches a request;
 * the controller then turns to the fake, and RunFrames moves both forward until the work is done.
 * What happened is read from the fake's lists and from listeners on the outgoing channels. Because
 * nothing finishes without frames, a test can also look at the state in the middle of a load.
 */
#include "sceneloading/SceneLoading.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

using namespace Brimwold;
using testing::ElementsAre;

namespace {

/// Finishes each operation after a number of frames, and writes down what it was asked.
class FakeAssets : public AssetSystem {
public:
    // framesLeft goes on falling after the end, so done means zero or less. Progress divides by
    // frames, which must not be 0; with 4 frames it reads 0.25 when 3 are left.
    struct Operation : AsyncOperation {
        int framesLeft = 0;
        int frames = 0;
        bool IsDone() const override { return framesLeft <= 0; }
        float Progress() const override { return 1 - float(framesLeft) / float(frames); }
    };

    int framesPerOperation = 2;
    // This keeps the requests in order, while loaded holds the scenes present at the moment.
    std::vector<std::string> asked;
    std::vector<std::string> loaded;
    std::string active;

    void Frame() {
        for (const auto& operation : operations) --operation->framesLeft;
    }

    std::shared_ptr<AsyncOperation> LoadSceneAdditive(const std::string& name) override {
        asked.push_back("load " + name);
        // The name is captured by value, since the caller's string may be gone when the work runs
        // some frames later.
        return Later([this, name] { loaded.push_back(name); });
    }
    std::shared_ptr<AsyncOperation> UnloadScene(const std::string& name) override {
        asked.push_back("unload " + name);
        return Later([this, name] { std::erase(loaded, name); });
    }
    void SetActiveScene(const std::string& name) override { active = name; }
    std::string ActiveSceneName() const override { return active; }
    int LoadedSceneCount() const override { return int(loaded.size()); }
    std::shared_ptr<AsyncOperation> LoadSceneByReference(const AssetReference& reference, int) override {
        asked.push_back("load " + reference);
        return Later([this, reference] { loaded.push_back(reference); });
    }
    // Takes effect at once, unlike UnloadScene, so there is no operation to wait for.
    void ReleaseScene(const AssetReference& reference) override {
        asked.push_back("release " + reference);
        std::erase(loaded, reference);
    }
    std::shared_ptr<AsyncOperation> InstantiateWindow(const AssetReference& reference,
                                                      std::unique_ptr<GameWindow>& result) override {
        // Returns before anything is written to asked, so a request without a reference leaves no
        // trace there.
        if (reference.empty()) return nullptr;
        asked.push_back("make " + reference);
        // The caller's pointer is captured by reference, so it must outlive the operation.
        return Later([&result] { result = std::make_unique<GameWindow>(nullptr); });
    }
    void ReleaseInstance(GameWindow&) override { asked.push_back("release window"); }

private:
    /// The work happens when the operation is first seen to be done, as an engine's would between frames.
    std::shared_ptr<AsyncOperation> Later(std::function<void()> work) {
        struct Working : Operation {
            std::function<void()> work;
            bool IsDone() const override {
                if (framesLeft > 0) return false;
                // exchange empties work before the call, so it runs once however often IsDone is
                // asked. The cast is allowed because Later creates the object as non-const. An
                // operation that nobody asks never does its work.
                if (work) std::exchange(const_cast<Working*>(this)->work, nullptr)();
                return true;
            }
        };
        auto operation = std::make_shared<Working>();
        // Both counters start equal, so Progress begins at 0.
        operation->framesLeft = operation->frames = framesPerOperation;
        operation->work = std::move(work);
        operations.push_back(operation);
        return operation;
    }

    std::vector<std::shared_ptr<Operation>> operations;
};

// The assets move first, so an operation of two frames is seen as done in the second Update after
// it began.
void RunFrames(FakeAssets& assets, Component& component, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        assets.Frame();
        component.Update();
    }
}

} // namespace

TEST(SceneLoadingChannels, DispatchReachesEachListenerInOrderAndNothingWithoutOne) {
    BoolEventChannelSO channel;
    channel.DispatchEvent(true);
    std::vector<std::string> heard;
    // Add returns the number by which Remove finds the listener again.
    const int first = channel.Add([&](bool value) { heard.push_back(fmt::format("first {}", value)); });
    channel.Add([&](bool value) { heard.push_back(fmt::format("second {}", value)); });
    channel.DispatchEvent(true);
    channel.Remove(first);
    channel.DispatchEvent(false);
    EXPECT_THAT(heard, ElementsAre("first true", "second true", "second false"));

    BooleanVariableChannelSO flag(true);
    flag.RuntimeValue = false;
    // OnLoad puts back the value given at construction.
    flag.OnLoad();
    EXPECT_TRUE(flag.RuntimeValue);
}

TEST(SceneLoadingLegacy, TheFirstSceneLoadsAtOnceAndTheNextUnloadsItFirst) {
    FakeAssets assets;
    LoadLegacySceneEventChannelSO channel;
    LegacySceneController controller(assets);
    controller._loadGamePlaySceneEventChannel = &channel;
    // The channel must be set before this call, which starts the listening.
    controller.OnEnable();
    const LegacyGameSceneSO town{"Town"}, forest{"Forest"};

    channel.DispatchEvent(&town, true, true);
    RunFrames(assets, controller, 3);
    EXPECT_EQ(controller._currentScene, "Town");
    EXPECT_EQ(assets.active, "Town");

    channel.DispatchEvent(&forest, false, false);
    // The unloading and the loading follow one another at two frames each, so this needs at least
    // four.
    RunFrames(assets, controller, 6);
    EXPECT_THAT(assets.asked, ElementsAre("load Town", "unload Town", "load Forest"));
    EXPECT_THAT(assets.loaded, ElementsAre("Forest"));
    EXPECT_EQ(assets.active, "Forest");

    controller.OnDisable();
    channel.DispatchEvent(&town, false, false);
    RunFrames(assets, controller, 6);
    EXPECT_EQ(assets.asked.size(), 3) << "a disabled controller no longer listens";
}

TEST(SceneLoadingReference, LoadsWithProgressReleasesTheOldSceneAndAsksForTheLoadingWindow) {
    // The first using line lets the test call LoadScene directly, and the second takes over the
    // constructors.
    struct Loader : ReferenceSceneController {
        using ReferenceSceneController::LoadScene;
        using ReferenceSceneController::ReferenceSceneController;
    };
    FakeAssets assets;
    assets.framesPerOperation = 4;
    LoadSceneEventChannelSO load;
    FloatEventChannelSO progress;
    LoadGameWindowEventChannelSO loadingScreen;
    OnGameSceneLoadedEvent done;
    const GameWindowSO loadingWindow{"Loading"};
    Loader loader(assets);
    loader._loadGameSceneEvent = &load;
    loader._sceneLoadProgressEventChannel = &progress;
    loader._showLoadingScreenEventChannel = &loadingScreen;
    loader._onGameSceneLoadedEvent = &done;
    loader._loadWindow = &loadingWindow;
    loader.OnEnable();

    std::vector<float> steps;
    progress.Add([&](float value) { steps.push_back(value); });
    std::vector<std::string> screens, scenes;
    loadingScreen.Add([&](const GameWindowSO* window, bool show, bool) {
        screens.push_back(window->WindowName + (show ? " shown" : " hidden"));
    });
    done.Add([&](const GameSceneSO* scene) { scenes.push_back(scene->name); });

    const GameSceneSO meadow{"Meadow", "scenes/meadow"}, cave{"Cave", "scenes/cave"};
    load.DispatchEvent(&meadow, false, false);
    RunFrames(assets, loader, 5);
    // The fourth frame finds the operation done, so 1 is never reported.
    EXPECT_THAT(steps, ElementsAre(0.25f, 0.5f, 0.75f));
    EXPECT_THAT(scenes, ElementsAre("Meadow"));
    // The loading window is hidden at the end even when the request did not ask for it.
    EXPECT_THAT(screens, ElementsAre("Loading hidden"));

    // With the loading screen on, the scene is not loaded yet. The test calls LoadScene itself
    // once the window has been asked for.
    load.DispatchEvent(&cave, true, false);
    RunFrames(assets, loader, 5);
    EXPECT_THAT(screens, ElementsAre("Loading hidden", "Loading shown")) << "the base only asks for the loading window";
    loader.LoadScene(cave);
    RunFrames(assets, loader, 5);
    EXPECT_THAT(assets.asked, ElementsAre("load scenes/meadow", "release scenes/meadow", "load scenes/cave"));
    EXPECT_THAT(scenes, ElementsAre("Meadow", "Cave"));
    EXPECT_EQ(assets.active, "scenes/cave");
}

TEST(SceneLoadingWindows, ShowsAndHidesOneWindowAndIgnoresWhatItDoesNotKnow) {
    FakeAssets assets;
    LoadGameWindowEventChannelSO request;
    OnGameWindowLoadedEvent shown;
    // This window has a factory and is made at once, while bag has only a reference and goes
    // through InstantiateWindow.
    const GameWindowSO map{"Map", "windows/map",
                           [](const GameWindowSO* self) { return std::make_unique<GameWindow>(self); }};
    const GameWindowSO bag{"Bag", "windows/bag"};
    // This one could be made too, but it is not in the manager's list.
    const GameWindowSO stranger{"Stranger", "",
                                [](const GameWindowSO* self) { return std::make_unique<GameWindow>(self); }};
    UIManager manager(assets);
    manager._windows = {&map, &bag};
    manager._loadGameWindowEvent = &request;
    manager._onGameWindowLoadedEvent = &shown;
    ASSERT_TRUE(manager.Awake());
    manager.OnEnable();
    std::vector<GameWindow*> heard;
    shown.Add([&](GameWindow* window) { heard.push_back(window); });

    const LogWatch log(Log::Level::Info);
    request.DispatchEvent(nullptr, false, false);
    EXPECT_THAT(log.messages, ElementsAre("Current window is NULL"));

    request.DispatchEvent(&stranger, true, false);
    EXPECT_EQ(manager.CurrentWindow(), nullptr);
    EXPECT_EQ(log.messages.size(), 1) << "an unknown window is ignored without a word";

    request.DispatchEvent(&map, true, false);
    ASSERT_NE(manager.CurrentWindow(), nullptr);
    EXPECT_TRUE(manager.CurrentWindow()->IsShown());
    EXPECT_EQ(manager.CurrentWindow()->Description(), &map);
    EXPECT_THAT(heard, ElementsAre(manager.CurrentWindow()));
    // A null window with false hides whatever is shown.
    request.DispatchEvent(nullptr, false, false);
    EXPECT_EQ(manager.CurrentWindow(), nullptr);

    request.DispatchEvent(&bag, true, true);
    EXPECT_EQ(manager.CurrentWindow(), nullptr) << "a window by reference takes its frames";
    RunFrames(assets, manager, 3);
    ASSERT_NE(manager.CurrentWindow(), nullptr);
    EXPECT_TRUE(manager.CurrentWindow()->IsShown());
    request.DispatchEvent(&bag, false, true);
    // The window from the factory was hidden without a release; only the one made by reference is
    // handed back to the assets.
    EXPECT_THAT(assets.asked, ElementsAre("make windows/bag", "release window"));
    // Only showing is announced, once for map and once for bag.
    EXPECT_EQ(heard.size(), 2);

    UIManager twice(assets);
    // The same window listed twice makes Awake fail.
    twice._windows = {&map, &map};
    EXPECT_FALSE(twice.Awake());
}
