#pragma once

#include "engine/json/Json.h"
#include "state/saving/SaveKey.h"

#include <set>

struct SceneData;

/// What one save sends: the members that have changed, and the five that always travel.
Json BuildSaveBody(const SceneData& base, const std::set<SaveKey>& dirty);
