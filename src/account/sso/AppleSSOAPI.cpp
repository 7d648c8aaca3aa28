/*
 * Posts the Apple credential as JSON to the identity service and passes the promise's own resolve
 * and reject to the request, so the promise settles as the request does.
 */
#include "account/sso/AppleSSOAPI.h"

#include "core/Config.h"
#include "engine/json/Records.h"

Promise<AppleSSOPostResponse> AppleSSOAPI::LoginWithApple(const AppleSSOPost& body) const {
    return Promised<AppleSSOPostResponse>([&](auto resolve, auto reject) {
        restAPI.Post<AppleSSOPostResponse>(Config::Address("identity", "api/user/authenticate/apple"), WriteTyped(body),
                                           resolve, reject, JsonHeaders());
    });
}
