#pragma once

#include "engine/math/Color.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A small kit for loading scenes and showing windows in which the parts never hold each other: a requester raises a
/// request on a channel, and the scene controller or the window manager that listens on the same channel carries it out
/// and reports back on others. The game loads its scenes and windows its own way; this stands apart, for tools and
/// scenes that want to be wired together from data.
///
///     LoadLegacySceneEventChannelSO load;
///     LegacySceneController controller(scenes);
///     controller._loadGamePlaySceneEventChannel = &load;
///     controller.OnEnable();
///     load.DispatchEvent(&town, false, false);   // then controller.Update() once a frame
namespace Brimwold {

/// Listeners in the order they were added; a dispatch without any does nothing.
template <class... Payload>
class EventChannelSO {
public:
    using Listener = std::function<void(Payload...)>;

    /// Returns what Remove() takes.
    int Add(Listener listener) {
        listeners.emplace_back(++lastId, std::move(listener));
        return lastId;
    }
    void Remove(int id) {
        std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasListeners() const { return !listeners.empty(); }

    void DispatchEvent(Payload... payload) const {
        // A snapshot, so that a listener may add or remove listeners.
        const auto snapshot = listeners;
        for (const auto& [id, listener] : snapshot) listener(payload...);
    }
    void Dispatch(Payload... payload) const { DispatchEvent(payload...); }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int lastId = 0;
};

struct GameSceneSO;
struct LegacyGameSceneSO;
struct GameWindowSO;
class GameWindow;

using BasicEventChannelSO = EventChannelSO<>;
using BoolEventChannelSO = EventChannelSO<bool>;
using FadeEventChannelSO = EventChannelSO<bool, float, Color>;
using FloatEventChannelSO = EventChannelSO<float>;
using LoadGameWindowEventChannelSO = EventChannelSO<const GameWindowSO*, bool, bool>;
using LoadLegacySceneEventChannelSO = EventChannelSO<const LegacyGameSceneSO*, bool, bool>;
using LoadSceneEventChannelSO = EventChannelSO<const GameSceneSO*, bool, bool>;
using MiniGameEndEventChannelSO = EventChannelSO<bool>;
using MiniGameLoadedEvent = EventChannelSO<>;
using OnGameSceneLoadedEvent = EventChannelSO<const GameSceneSO*>;
using OnGameWindowLoadedEvent = EventChannelSO<GameWindow*>;

/// A flag whose stored value is never changed by play: each load starts from `InitialValue`.
class BooleanVariableChannelSO {
public:
    explicit BooleanVariableChannelSO(bool initialValue) : InitialValue(initialValue) { OnLoad(); }
    void OnLoad() { RuntimeValue = InitialValue; }

    bool RuntimeValue = false;

private:
    bool InitialValue;
};

/// A scene or window template named by a key of the asset system.
using AssetReference = std::string;

struct GameSceneSO {
    std::string name;
    AssetReference sceneReference;
    std::string sceneAudio;
};

struct LegacyGameSceneSO {
    std::string sceneName;
    std::string sceneAudio;
};

/// A window that knows its own description.
class GameWindow {
public:
    explicit GameWindow(const GameWindowSO* description) : gameWindowSO(description) {}
    virtual ~GameWindow() = default;

    void Show() { shown = true; }
    bool IsShown() const { return shown; }
    const GameWindowSO* Description() const { return gameWindowSO; }

protected:
    const GameWindowSO* gameWindowSO;
    bool shown = false;
};

struct GameWindowSO {
    /// The key.
    std::string WindowName;
    AssetReference WindowReference;
    /// Used when the window is not made from its reference.
    std::function<std::unique_ptr<GameWindow>(const GameWindowSO*)> windowPrefab;
};

/// Something that finishes later; it is asked once a frame.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
};

/// What the kit needs of the engine.
class AssetSystem {
public:
    virtual ~AssetSystem() = default;

    virtual std::shared_ptr<AsyncOperation> LoadSceneAdditive(const std::string& name) = 0;
    virtual std::shared_ptr<AsyncOperation> UnloadScene(const std::string& name) = 0;
    virtual void SetActiveScene(const std::string& name) = 0;
    virtual std::string ActiveSceneName() const = 0;
    virtual int LoadedSceneCount() const = 0;

    /// The operation's scene is then known by its reference.
    virtual std::shared_ptr<AsyncOperation> LoadSceneByReference(const AssetReference& reference, int priority) = 0;
    virtual void ReleaseScene(const AssetReference& reference) = 0;

    /// Null when the reference names nothing.
    virtual std::shared_ptr<AsyncOperation> InstantiateWindow(const AssetReference& reference,
                                                              std::unique_ptr<GameWindow>& result) = 0;
    virtual void ReleaseInstance(GameWindow& window) = 0;
};

/// A part that listens while it is enabled and does its waiting in Update(), once a frame.
class Component {
public:
    virtual ~Component() = default;
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    void Update();

protected:
    /// Runs `then` on the first frame on which the operation is done, after `eachFrame` on every frame before it.
    void WhenDone(std::shared_ptr<AsyncOperation> operation, std::function<void()> then,
                  std::function<void(const AsyncOperation&)> eachFrame = {});

private:
    struct Wait {
        std::shared_ptr<AsyncOperation> operation;
        std::function<void()> then;
        std::function<void(const AsyncOperation&)> eachFrame;
    };
    std::vector<Wait> waits;
};

/// Loads scenes by name, one at a time: the one loaded before is unloaded first.
class LegacySceneController : public Component {
public:
    explicit LegacySceneController(AssetSystem& assets) : assets(assets) {}

    LoadLegacySceneEventChannelSO* _loadGamePlaySceneEventChannel = nullptr;
    std::string _currentScene;
    std::string _sceneToLoad;

    void OnEnable() override;
    void OnDisable() override;
    void OnGamePlaySceneLoadRequest(const LegacyGameSceneSO* sceneSO, bool showLoadingScreen, bool fadeScreen);

private:
    void Load(const std::string& name);

    AssetSystem& assets;
    int listener = 0;
};

/// The base of loaders of scenes given by reference. With a loading screen it only asks for that window: a subclass
/// decides when to call LoadScene().
class ReferenceSceneController : public Component {
public:
    explicit ReferenceSceneController(AssetSystem& assets) : assets(assets) {}

    const GameWindowSO* _loadWindow = nullptr;
    FloatEventChannelSO* _sceneLoadProgressEventChannel = nullptr;
    LoadGameWindowEventChannelSO* _showLoadingScreenEventChannel = nullptr;
    OnGameSceneLoadedEvent* _onGameSceneLoadedEvent = nullptr;
    LoadSceneEventChannelSO* _loadGameSceneEvent = nullptr;
    bool hasSceneActive = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnGamePlaySceneLoadRequest(const GameSceneSO* sceneSO, bool showLoadingScreen, bool fadeScreen);

protected:
    void LoadScene(const GameSceneSO& sceneSO);

    AssetSystem& assets;
    /// The scene loaded last, by its reference.
    std::optional<AssetReference> _currentScene;

private:
    int listener = 0;
    /// The description of each loaded scene, which those who hear of the load keep.
    std::vector<std::unique_ptr<GameSceneSO>> loaded;
};

/// The base of scene loaders that decide everything themselves.
class SceneController : public Component {
public:
    virtual void LoadScene() = 0;
};

/// Shows one window at a time from a list of descriptions, when asked on its channel.
class UIManager : public Component {
public:
    explicit UIManager(AssetSystem& assets) : assets(assets) {}

    std::vector<const GameWindowSO*> _windows;
    OnGameWindowLoadedEvent* _onGameWindowLoadedEvent = nullptr;
    LoadGameWindowEventChannelSO* _loadGameWindowEvent = nullptr;

    /// Builds the table of windows by name; false, with an error logged, when a name comes twice.
    bool Awake();
    void OnEnable() override;
    void OnDisable() override;
    void LoadGameWindow(const GameWindowSO* gameWindow, bool show, bool isAddressable);

    GameWindow* CurrentWindow() const { return _currentWindow; }

private:
    void ShowLoaded();

    AssetSystem& assets;
    std::map<std::string, const GameWindowSO*> _windowsDictionary;
    /// The window shown last, until it is hidden. Showing a second does not hide the first.
    GameWindow* _currentWindow = nullptr;
    std::vector<std::unique_ptr<GameWindow>> windows;
    std::unique_ptr<GameWindow> arriving;
    int listener = 0;
};

} // namespace Brimwold
