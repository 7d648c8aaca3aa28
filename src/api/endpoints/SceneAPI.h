#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// Saved bases: the player's own, enemies' and the tutorial's.
class SceneAPI {
public:
    static void GetDefault(TextCallback callback);
    /// Sent under `token`, and answered even when that sign-in has ended.
    static void UpdateScene(const Json& body, const std::string& sceneId, bool allowUnsafeUpdate,
                            const std::string& token, TextCallback callback);
    static void GetEnemy(int difficulty, TextCallback callback);
    static void GetSpecificEnemy(const std::string& username, TextCallback callback);
    static void GetTutorialScene(const std::string& stepId, TextCallback callback);
    static void ResetPlayerToDefaultScene(int tutorialVersion, TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::SceneAPI;
