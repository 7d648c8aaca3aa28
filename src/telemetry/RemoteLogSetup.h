#pragma once

#include <string>

/// Sends every error and exception of the log to the log service, one record a request, with secrets masked and the
/// player named by opaque ids only. A record that cannot be delivered is lost in silence: reporting that would only
/// make another record.
class RemoteLogSetup {
public:
    /// Does nothing unless the log service and its key are configured.
    static void Initialize();

    static void SetPlayerData(const std::string& playerId, const std::string& educationId);
    static void ClearPlayerData();
};
