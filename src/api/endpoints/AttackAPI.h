#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// Finished attacks: the log, and single records for replays.
class AttackAPI {
public:
    /// Sent under `token`, and answered even when that sign-in has ended.
    static void SendAttack(const Json& body, const std::string& token, JsonCallback callback);
    /// With an id, only the defences newer than that one.
    static void GetAttacks(const std::string& lastDefenseId, TextCallback callback);
    static void SeeDefenses(TextCallback callback);
    static void GetAttack(const std::string& attackId, TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::AttackAPI;
