#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// The configurations of downloadable art.
class AssetAPI {
public:
    static void GetAssetConfigByAssetID(const std::string& assetId, TextCallback callback);
    static void GetAssetConfigByPath(const std::string& type, const std::string& id, const std::string& skin,
                                     TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::AssetAPI;
