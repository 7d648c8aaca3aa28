/*
 * Carries out requests for scenes and windows that arrive on channels, without blocking a frame. A
 * request starts an operation of the asset system and leaves the rest of the work as a callback,
 * which a later Update() runs once the operation is done. State such as the current scene or
 * window therefore changes in those callbacks, not when the request comes. Channels that carry
 * requests must be set before OnEnable(); those that carry reports may stay null.
 */
#include "sceneloading/SceneLoading.h"

#include "engine/runtime/Log.h"

namespace Brimwold {

void Component::Update() {
    // A finished wait may start another, which waits for the next frame.
    auto current = std::exchange(waits, {});
    // Unfinished waits go back into `waits` in their old order. An operation that is already done
    // when it is handed to WhenDone() still has its callback run here, not at once.
    for (Wait& wait : current) {
        if (!wait.operation->IsDone()) {
            if (wait.eachFrame) wait.eachFrame(*wait.operation);
            waits.push_back(std::move(wait));
            continue;
        }
        wait.then();
    }
}

// `operation` must not be null, since Update() asks it without a check.
void Component::WhenDone(std::shared_ptr<AsyncOperation> operation, std::function<void()> then,
                         std::function<void(const AsyncOperation&)> eachFrame) {
    waits.push_back({std::move(operation), std::move(then), std::move(eachFrame)});
}

// Scenes by name.

void LegacySceneController::OnEnable() {
    // The listener captures `this`, so OnDisable() has to run before the controller goes away.
    listener = _loadGamePlaySceneEventChannel->Add([this](const LegacyGameSceneSO* scene, bool loading, bool fade) {
        OnGamePlaySceneLoadRequest(scene, loading, fade);
    });
}

void LegacySceneController::OnDisable() {
    _loadGamePlaySceneEventChannel->Remove(listener);
}

void LegacySceneController::OnGamePlaySceneLoadRequest(const LegacyGameSceneSO* sceneSO, bool, bool) {
    // The name is copied, so the description need not outlive the request.
    _sceneToLoad = sceneSO->sceneName;
    Log::Info("Request to load Scene {} => {} | {} | {}", _sceneToLoad, assets.ActiveSceneName(),
              assets.LoadedSceneCount(), _currentScene);
    if (_currentScene.empty()) return Load(_sceneToLoad);
    Log::Info("Unloading Scene {}", _currentScene);
    // With "a" loaded and "b" requested, one Update() finds "a" unloaded and starts loading "b"; a
    // later one finds that done and makes "b" current.
    WhenDone(assets.UnloadScene(_currentScene), [this] {
        Log::Info("Unloading Scene {} COMPLETED", _currentScene);
        // A later request that came meanwhile names the scene that is loaded now.
        Load(_sceneToLoad);
    });
}

void LegacySceneController::Load(const std::string& name) {
    _sceneToLoad = name;
    Log::Info("Loading Scene {}", name);
    // `name` may refer to `_sceneToLoad`, which another request can overwrite before the load
    // ends, so the callback keeps its own copy.
    WhenDone(assets.LoadSceneAdditive(name), [this, name] {
        Log::Info("Loading Scene {} COMPLETED", name);
        _currentScene = name;
        assets.SetActiveScene(name);
    });
}

// Scenes by reference.

void ReferenceSceneController::OnEnable() {
    listener = _loadGameSceneEvent->Add([this](const GameSceneSO* scene, bool loading, bool fade) {
        OnGamePlaySceneLoadRequest(scene, loading, fade);
    });
}

void ReferenceSceneController::OnDisable() {
    _loadGameSceneEvent->Remove(listener);
}

// With a loading screen nothing is loaded here: the window is asked for, by reference, and
// LoadScene() is left to a subclass.
void ReferenceSceneController::OnGamePlaySceneLoadRequest(const GameSceneSO* sceneSO, bool showLoadingScreen, bool) {
    Log::Info("Requested to load {}", sceneSO->sceneReference);
    if (!showLoadingScreen) return LoadScene(*sceneSO);
    Log::Info("Asking to show Loading Screen");
    if (_showLoadingScreenEventChannel) _showLoadingScreenEventChannel->DispatchEvent(_loadWindow, true, true);
}

void ReferenceSceneController::LoadScene(const GameSceneSO& sceneSO) {
    // Held by pointer, so that the address given to the callback and to listeners stays good when
    // the vector grows.
    loaded.push_back(std::make_unique<GameSceneSO>(sceneSO));
    const GameSceneSO* scene = loaded.back().get();
    // The first load has nothing to release. `_currentScene` is filled only when a load finishes,
    // so the flag alone is not enough.
    if (hasSceneActive && _currentScene)
        assets.ReleaseScene(*_currentScene);
    else
        hasSceneActive = true;
    constexpr int Priority = 100;
    WhenDone(
        assets.LoadSceneByReference(scene->sceneReference, Priority),
        [this, scene] {
            Log::Info("Loaded Scene {}", scene->name);
            // The scene is made active before listeners hear of it, and the loading screen goes
            // last, once they have been called.
            _currentScene = scene->sceneReference;
            assets.SetActiveScene(scene->sceneReference);
            if (_onGameSceneLoadedEvent) _onGameSceneLoadedEvent->Dispatch(scene);
            Log::Info("Asking to hide Loading Screen");
            if (_showLoadingScreenEventChannel) _showLoadingScreenEventChannel->DispatchEvent(_loadWindow, false, true);
        },
        [this](const AsyncOperation& load) {
            // Not sent on the frame that finds the load done, so the last value heard may be below
            // 1.
            if (_sceneLoadProgressEventChannel) _sceneLoadProgressEventChannel->DispatchEvent(load.Progress());
        });
}

// One window.

bool UIManager::Awake() {
    for (const GameWindowSO* window : _windows) {
        if (!_windowsDictionary.emplace(window->WindowName, window).second) {
            Log::Error("Two windows are called {}", window->WindowName);
            return false;
        }
    }
    return true;
}

void UIManager::OnEnable() {
    listener = _loadGameWindowEvent->Add(
        [this](const GameWindowSO* window, bool show, bool byReference) { LoadGameWindow(window, show, byReference); });
}

void UIManager::OnDisable() {
    _loadGameWindowEvent->Remove(listener);
}

void UIManager::LoadGameWindow(const GameWindowSO* gameWindow, bool show, bool isAddressable) {
    // A null window passes, because hiding needs none: it is the current window that goes,
    // whichever known one is named.
    if (gameWindow && !_windowsDictionary.contains(gameWindow->WindowName)) return;
    if (show) {
        if (!gameWindow) return;
        const GameWindowSO* known = _windowsDictionary.at(gameWindow->WindowName);
        if (!isAddressable) {
            windows.push_back(known->windowPrefab ? known->windowPrefab(known) : nullptr);
            _currentWindow = windows.back().get();
            return ShowLoaded();
        }
        // The result goes into a member because it arrives after this function has returned.
        const auto making = assets.InstantiateWindow(known->WindowReference, arriving);
        if (!making) {
            _currentWindow = nullptr;
            return ShowLoaded();
        }
        return WhenDone(making, [this] {
            windows.push_back(std::move(arriving));
            _currentWindow = windows.back().get();
            ShowLoaded();
        });
    }
    if (!_currentWindow) return Log::Info("Current window is NULL");
    const std::string name = _currentWindow->Description() ? _currentWindow->Description()->WindowName : "";
    if (isAddressable) {
        Log::Info("Hide {}", name);
        // Released first, since the erase below destroys the window.
        assets.ReleaseInstance(*_currentWindow);
    }
    std::erase_if(windows, [this](const auto& window) { return window.get() == _currentWindow; });
    // Nothing may reach the window that has gone.
    _currentWindow = nullptr;
}

// Null here covers a missing prefab, a refused reference and an operation that brought no window.
// Listeners are told after Show(), so they find the window shown.
void UIManager::ShowLoaded() {
    if (!_currentWindow) return Log::Error("Something went wrong when instantiating the Game Window");
    _currentWindow->Show();
    if (_onGameWindowLoadedEvent) _onGameWindowLoadedEvent->Dispatch(_currentWindow);
    Log::Info("Showing {}", _currentWindow->Description() ? _currentWindow->Description()->WindowName : "");
}

} // namespace Brimwold
