/*
 * Starts a server on a temporary folder and runs ModelTest against it, with the configuration
 * rewritten so that the client talks to the peer.
 */
#pragma once

#include "engine/http/Http.h"
#include "server/Server.h"
#include "support/ModelTest.h"
#include "support/TempFolder.h"

// A base class listed before ModelTest, so that the server is up when ModelTest's constructor asks
// for its port, and is stopped last.
struct RunningServer {
    TempFolder folder;
    server::Server server{{.dataDir = folder / "server"}};
};

/// The models against the real server and content, with the peer in between.
class ServedTest : protected RunningServer, public ModelTest {
protected:
    ServedTest() : ModelTest(server.Port()) { Config::Load(peer.Redirected(server.ClientConfiguration())); }

    /// Returns the new player's session token.
    std::string AddPlayer(const std::string& name, server::BaseKind kind = server::BaseKind::Starter) {
        server.AddPlayer({.username = name, .password = "plum-jam-42", .base = kind});
        std::string token;
        // The callback writes to a local variable, so Settle has to deliver the answer before the
        // return.
        Http::Send({"POST",
                    server.Url() + "api-gateway/auth/player",
                    {{"Authorization", *Config::Get("platform_key")}, {"Content-Type", "application/json"}},
                    ToText({{"username", name}, {"password", "plum-jam-42"}})},
                   [&](const Http::Response& answer) { token = StringField(ParseObject(answer.body), "token"); });
        Settle();
        return token;
    }
};
