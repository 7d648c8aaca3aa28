#include "api/endpoints/PlayerMetricsAPI.h"

#include "api/endpoints/Request.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.playerMetrics, "playermetrics");
}

} // namespace

void PlayerMetricsAPI::SendSessionLog(const Json& body, JsonCallback callback) {
    Put(Root() / "session", body).Label("Send Session Log").Send(std::move(callback));
}

void PlayerMetricsAPI::SendQuestionLog(const Json& body, JsonCallback callback) {
    Post(Root() / "question", body).Label("Send Question Log").Send(std::move(callback));
}

} // namespace Marrowbright::API
