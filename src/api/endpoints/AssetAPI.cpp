#include "api/endpoints/AssetAPI.h"

#include "api/endpoints/Request.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.asset, "asset");
}

} // namespace

void AssetAPI::GetAssetConfigByAssetID(const std::string& assetId, TextCallback callback) {
    Get(Root() / "id" / assetId).OutlastingLogout().SendRaw(std::move(callback));
}

void AssetAPI::GetAssetConfigByPath(const std::string& type, const std::string& id, const std::string& skin,
                                    TextCallback callback) {
    Get(Root() / type / id / skin).OutlastingLogout().SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
