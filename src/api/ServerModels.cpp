#include "api/ServerModels.h"

#include "api/platform/PlatformClient.h"
#include "core/GameRun.h"
#include "net/Network.h"

#include <stdexcept>

namespace Marrowbright::API {

ServerModels::ServerModels() {
    // What the session's parts hand on to as it goes is made first, and so goes after it.
    Network::Current();
}

ServerModels::~ServerModels() {
    session.reset();
}

ServerModels& ServerModels::Current() {
    auto* models = GameRun::CurrentPart<ServerModels>();
    if (!models) throw std::logic_error("there are no server models before the game has started");
    return *models;
}

} // namespace Marrowbright::API

Parts& PlatformClients() {
    return Marrowbright::API::ServerModels::Current().platformClients;
}
