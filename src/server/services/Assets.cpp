// Asset configurations, bundles and pictures. They are the same for everybody, so nobody needs to be signed in.

#include "engine/text/Numbers.h"
#include "server/services/Services.h"

namespace server {
namespace {

template <class Test>
const Json* FindAsset(Call& call, Test test) {
    const Json& assets = call.content.Document("assets.json");
    const auto found = std::find_if(assets.begin(), assets.end(), test);
    return found == assets.end() ? nullptr : &*found;
}

Response GetById(Call& call) {
    const Json* asset = FindAsset(call, [&](const Json& entry) { return entry.at("assetId") == call.Param("id"); });
    if (!asset) throw Refusal(Status::NotFound, "There is no such asset.");
    return *asset;
}

Response GetByTypeIdAndSkin(Call& call) {
    const auto id = ParseInt(call.Param("id"));
    const std::string asked = call.params.contains("skin") ? call.Param("skin") : "default";
    // A skin without a configuration of its own is one of the default skeleton's skins.
    for (const std::string& skin : {asked, std::string("default")}) {
        const Json* asset = FindAsset(call, [&](const Json& entry) {
            return entry.value("id", 0) == id && entry.value("type", "") == call.Param("type") &&
                   entry.value("skinId", "default") == skin;
        });
        if (asset) return *asset;
    }
    return GetById(call);
}

Response GetBundle(Call& call) {
    return call.content.File("bundles", call.rest);
}

Response GetImage(Call& call) {
    return call.content.File("images", call.rest);
}

} // namespace

Routes AssetRoutes() {
    return {
        {"GET", "asset/id/{id}", Access::Anyone, GetById},
        {"GET", "asset/{type}/{id}", Access::Anyone, GetByTypeIdAndSkin},
        {"GET", "asset/{type}/{id}/{skin}", Access::Anyone, GetByTypeIdAndSkin},
        {"GET", "bundles/*", Access::Anyone, GetBundle},
        {"GET", "images/*", Access::Anyone, GetImage},
    };
}

} // namespace server
