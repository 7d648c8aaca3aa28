#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <optional>
#include <string>

enum class RequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
BOOST_DESCRIBE_ENUM(RequestResult, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError)

/// Why a request of a service client failed. Its texts may hold secrets: pass them through MaskSecrets to log them.
struct BrimwoldError {
    std::string EndPoint;
    /// 0 when no answer arrived.
    std::int64_t HttpCode = 0;
    std::string ErrorMessage;
    /// The server's answer, for a refused POST or PATCH only.
    std::optional<std::string> ErrorResponse;
    /// Success when the answer arrived but could not be read.
    RequestResult WebRequestResult = RequestResult::InProgress;
};

namespace Brimwold::RestAPI {

/// Sees every failure of a service before the caller does.
class IResponseProxy {
public:
    virtual ~IResponseProxy() = default;
    virtual void OnError(const BrimwoldError& error) = 0;
};

} // namespace Brimwold::RestAPI

using Brimwold::RestAPI::IResponseProxy;
