#pragma once

#include "api/endpoints/Callbacks.h"
#include "engine/json/Fields.h"

namespace Marrowbright::API {

struct AuditTrail {
    std::string entityId;
    std::string event;
    /// What was recorded with the event, such as {"value": "experimental"}. Read it with StringField.
    Json details;
    std::string entityType;
    JSON_FIELDS(AuditTrail, entityId, event, details, entityType)
};

/// The server's record of named events, which serves as a player's lasting memory for experiments and surveys.
class AuditTrails {
public:
    struct Events {
        static constexpr auto TutorialExperimentStarted = "GAME_CLIENT_TUTORIAL_EXPERIMENT_STARTED";
        static constexpr auto FeedbackSurveyAnswered = "FEEDBACK_WINDOW_SURVEY_ANSWERED";
        static constexpr auto FeedbackSurveySkipped = "FEEDBACK_WINDOW_SURVEY_SKIPPED";
    };

    /// Records an event for the signed-in player.
    static void RegisterEvent(const std::string& eventName, const Json& details, TextCallback callback = {});
    /// Calls back once, with the events of that key in their order, or with nothing when they cannot be had.
    static void
    TryGetAuditTrailWithEventKey(const std::string& entity, const std::string& eventKey,
                                 std::function<void(const std::optional<std::vector<AuditTrail>>&)> callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::AuditTrail;
using Marrowbright::API::AuditTrails;
