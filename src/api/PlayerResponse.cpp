#include "api/PlayerResponse.h"

#include "telemetry/AnalyticsController.h"

void Marrowbright::API::PlayerResponse::ExperimentGroup::IdentifyGroup() const {
    AnalyticsController::RegisterExperimentSuperProperty(experimentId, groupId, experiment.name);
}

std::string Marrowbright::API::PlayerResponse::ClassesStatus::GetStatus() const {
    if (archived > 0) return notArchived > 0 ? "Both" : "Archived";
    return notArchived > 0 ? "Not Archived" : "No Classes";
}
