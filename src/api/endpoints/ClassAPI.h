#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// School classes, on the game server. Brimwold::Class::ClassAPI is the platform's.
class ClassAPI {
public:
    static void CheckClassCode(const std::string& classCode, JsonCallback callback);
    /// A teacher's classes, asked with the teacher's token.
    static void GetClassByUserId(const std::string& userId, const std::string& token, TextCallback callback);
    static void GetClassNickname(const std::string& classCode, TextCallback callback);
};

} // namespace Marrowbright::API
