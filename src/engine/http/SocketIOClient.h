#pragma once

#include "engine/http/Http.h"
#include "engine/json/Json.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A Socket.IO 4 client over one WebSocket, for JSON events. Handlers and acknowledgements run between frames.
///
/// Besides the server's own events, each namespace raises "connect", "disconnect" (with the reason) and
/// "connect_error". A lost connection is tried again, with growing pauses, until Disconnect() or until the server
/// itself refuses or dismisses the client.
class SocketIOClient {
public:
    using Arguments = std::vector<Json>;
    using Handler = std::function<void(const Arguments&)>;

    /// The pause before the first new attempt, in real time.
    explicit SocketIOClient(std::chrono::milliseconds firstRetry = std::chrono::seconds(1));
    ~SocketIOClient();

    /// `url` is an http or https address with the server's path and any query. Replaces an earlier connection.
    void Connect(const std::string& url, Http::Headers headers = {});
    /// Raises nothing, and drops whatever was still to be sent, acknowledged or handled.
    void Disconnect();

    /// A namespace is joined once it is named here or in Emit(). "/" is always joined.
    void On(const std::string& space, const std::string& event, Handler handler);
    void RemoveAllHandlers();

    /// While the connection is being made, the event waits for it; without one, it is dropped.
    void Emit(const std::string& space, const std::string& event, Arguments arguments, Handler acknowledged = {});

private:
    class Connection;
    std::unique_ptr<Connection> connection;
};
