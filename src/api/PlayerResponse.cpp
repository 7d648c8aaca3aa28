/*
 * Reports an experiment group under its ids and experiment name, and turns two class counts into
 * one label.
 */
#include "api/PlayerResponse.h"

#include "core/PlayReports.h"

void Marrowbright::API::PlayerResponse::ExperimentGroup::IdentifyGroup() const {
    PlayReports::Current().ExperimentJoined(experimentId, groupId, experiment.name);
}

// With 2 archived and 0 not archived this gives "Archived".
std::string Marrowbright::API::PlayerResponse::ClassesStatus::GetStatus() const {
    if (archived > 0) return notArchived > 0 ? "Both" : "Archived";
    return notArchived > 0 ? "Not Archived" : "No Classes";
}
