#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonData.h"

/// Turns art files (see docs/art.md) into rigs, the names of their bundles, and their asset configurations.
namespace art {

/// One level, look and view of a declaration.
struct Variant {
    struct Home {
        std::string bundle;
        bool asTexture = false;
    };

    /// The asset's id or the rig's name, and what sets this variant apart.
    std::string name, label;
    std::string place;
    SkeletonDataPtr rig;
    /// The bundles that hold it.
    std::vector<Home> homes;
    bool builtIn = false;
    /// In cells; 0 when not given.
    float footprint = 0;
};

struct Compiled {
    std::vector<Variant> variants;
    std::vector<nlohmann::ordered_json> configurations;
    /// Each starts with the file and line. A declaration with a mistake is left out.
    std::vector<std::string> mistakes;
};

/// Compiles the files, and those below the folders, keeping to the declarations whose name contains `only`.
Compiled Compile(const std::vector<std::filesystem::path>& filesAndFolders, const std::string& only = "");

} // namespace art
