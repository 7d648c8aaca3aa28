#pragma once

#include "gamedata/SceneData.h"

namespace Marrowbright::API {

/// Fetches the player's own base, and holds the same record that DataBaseManager changes and saves.
class Scene {
public:
    /// Changes that are not saved yet are saved first. When that fails, or the base changes before the answer comes,
    /// the record in memory stays, and that counts as a success. It goes through the saved state, beside which it is
    /// defined (state/SceneFetching.cpp).
    static void GetScene(std::function<void(bool success, int status)> callback);
    /// Null unless the answer holds a base.
    static std::shared_ptr<SceneData> ReadBase(int status, const std::string& text);
    /// The prepared base of a tutorial step. After four failures it logs the player out instead of calling back.
    static void GetTutStepScene(const std::string& stepId, std::function<void(std::shared_ptr<SceneData>)> callback,
                                int retries = 0);

    static int GetTroopLevel(int troopId);
    /// -1 without a base.
    static int GetTutorialStep();

    /// The signed-in player's base as last fetched. It ends with the sign-in, and what is not saved of it yet is still
    /// sent by the saver that the sign-in leaves behind.
    struct State {
        /// Null before the first fetch and after a failed one.
        std::shared_ptr<SceneData> sceneData;
        std::string sceneID;
        int backgroundId = 0;
    };

    /// The signed-in player's, or no base while nobody is signed in.
    static const State& Read();
    /// Empty while nobody is signed in.
    static State* Edit();
};

} // namespace Marrowbright::API

using Marrowbright::API::Scene;
