#include "api/endpoints/AttackAPI.h"

#include "api/endpoints/Request.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.microAttack, "attack");
}

} // namespace

void AttackAPI::SendAttack(const Json& body, const std::string& token, JsonCallback callback) {
    Post(Root(), body).OnBehalfOf(token).Label("Send Attack").Send(std::move(callback));
}

void AttackAPI::GetAttacks(const std::string& lastDefenseId, TextCallback callback) {
    Get(Root().QueryIfGiven("lastdef", lastDefenseId)).SendRaw(std::move(callback));
}

void AttackAPI::SeeDefenses(TextCallback callback) {
    Get(Root() / "seen").Label("See Defenses").SendRaw(std::move(callback));
}

void AttackAPI::GetAttack(const std::string& attackId, TextCallback callback) {
    Get(Root() / attackId).LogAddress().Label("Get Attack").SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
