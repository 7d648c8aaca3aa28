#include "engine/ui/RestingPace.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<const RestingPace*>& Enabled() {
    static auto* enabled = new std::vector<const RestingPace*>;
    return *enabled;
}

} // namespace

bool RestingPace::AnyHolds() {
    return std::ranges::any_of(Enabled(), [](const RestingPace* pace) { return pace->allowed(); });
}

void RestingPace::OnEnable() {
    Enabled().push_back(this);
}

void RestingPace::OnDisable() {
    std::erase(Enabled(), this);
}
