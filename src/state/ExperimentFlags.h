#pragma once

#include <map>
#include <string>

/// The signed-in player's experiment values, by the name of the audit event that stores each. The first value that
/// arrives for a name wins, so add with emplace().
struct ExperimentFlags {
    std::map<std::string, std::string> values;
};
