#include "api/ServerModels.h"

namespace Marrowbright::API {

ServerModels& ServerModels::Current() {
    static ServerModels models;
    return models;
}

} // namespace Marrowbright::API
