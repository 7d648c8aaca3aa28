#pragma once

#include "engine/http/SocketIOClient.h"
#include "engine/json/Json.h"
#include "engine/runtime/Event.h"
#include "net/VersionDocument.h"

#include <set>
#include <string>

/// What the transports keep for the game's run: which sign-in requests belong to, the server's version document, the
/// realtime channel with its events, and the secrets that the logs mask. It is a part of the GameRun, made the first
/// time it is asked for and dropped with the run. Only the transports' own models use it, through their calls: the
/// sign-in's state lives in the session.
struct Network {
    /// That of the present run. Throws while there is none.
    static Network& Current();
    /// The same, or empty while there is no run.
    static Network* Find();

    /// The number of the sign-in period since the start, which each logout moves on.
    int signInPeriod = 0;
    /// How the player signed in; empty for a user name and password, or for nobody.
    std::string signInMethod;

    Marrowbright::API::VersionRequirements versions;
    Marrowbright::API::VersionData currentVersion;
    Marrowbright::API::VersionData minVersion;
    std::string profileAnalyticsFallback;

    SocketIOClient socket;
    bool socketConnected = false;
    /// Whom the leaderboard events name; null while nobody is connected.
    Json socketSender;
    Event<bool> OnSocketIOConnected;
    Event<> OnMailReceived;
    Event<bool> OnClassMissionStatusChanged;

    /// The player has pressed OK in the expired-session dialog.
    Event<> OnLogoutRequested;

    /// In lower case, each also percent-encoded.
    std::set<std::string> secrets;
};
