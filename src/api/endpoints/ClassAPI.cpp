#include "api/endpoints/ClassAPI.h"

#include "api/endpoints/Request.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ApiAddress("class");
}

} // namespace

void ClassAPI::CheckClassCode(const std::string& classCode, JsonCallback callback) {
    Get(Root() / classCode).Anonymous().Label("Check Class Code").Send(std::move(callback));
}

void ClassAPI::GetClassByUserId(const std::string& userId, const std::string& token, TextCallback callback) {
    Get(Root() / "user" / userId).OnBehalfOf(token).Label("Get Class By User Id").SendRaw(std::move(callback));
}

void ClassAPI::GetClassNickname(const std::string& classCode, TextCallback callback) {
    Get((Root() / "nicknames").Query("classCodes", ToText(Json::array({classCode}))))
        .Label("Get Class Nickname")
        .SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
