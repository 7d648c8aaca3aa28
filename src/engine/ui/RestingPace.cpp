/*
 * Keeps a process-wide list of the enabled paces, which AnyHolds asks in turn.
 */
#include "engine/ui/RestingPace.h"

#include <algorithm>
#include <vector>

#include "engine/ui/detail/Host.h"

namespace {

std::vector<const RestingPace*>& Enabled() {
    // Never deleted, so the list is still there for a component that is disabled while the process
    // exits.
    static auto* enabled = new std::vector<const RestingPace*>;
    return *enabled;
}

} // namespace

bool RestingPace::AnyHolds() {
    return std::ranges::any_of(Enabled(), [](const RestingPace* pace) { return pace->allowed(); });
}

bool RestingPace::Seen() {
    return Host::Shows();
}

void RestingPace::OnEnable() {
    Enabled().push_back(this);
}

void RestingPace::OnDisable() {
    std::erase(Enabled(), this);
}
