#pragma once

#include "gamedata/SceneData.h"

namespace Marrowbright::API {

/// Fetches the player's own base, and holds the same record that DataBaseManager changes and saves.
class Scene {
public:
    /// Changes that are not saved yet are saved first. When that fails, or the base changes before the answer comes,
    /// the record in memory stays, and that counts as a success.
    static void GetScene(std::function<void(bool success, int status)> callback);
    /// The prepared base of a tutorial step. After four failures it logs the player out instead of calling back.
    static void GetTutStepScene(const std::string& stepId, std::function<void(std::shared_ptr<SceneData>)> callback,
                                int retries = 0);

    /// Lets go of the base at logout. What is not saved yet is still sent, for the player who has left.
    static void Reset();

    static int GetTroopLevel(int troopId);
    /// -1 without a base.
    static int GetTutorialStep();

    /// Null before the first fetch, after a failed one and after logout.
    static inline std::shared_ptr<SceneData> sceneData;
    static inline std::string sceneID;
    static inline int backgroundId = 0;
};

} // namespace Marrowbright::API

using Marrowbright::API::Scene;
