#include "api/ServerModels.h"

#include "api/platform/PlatformClient.h"

namespace Marrowbright::API {

ServerModels& ServerModels::Current() {
    static ServerModels models;
    return models;
}

} // namespace Marrowbright::API

Parts& PlatformClients() {
    return Marrowbright::API::ServerModels::Current().platformClients;
}
