#pragma once

#include "api/LoginChallenge.h"
#include "core/Session.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Parts.h"

#include <optional>
#include <vector>

namespace Marrowbright::API {

/// What the server models keep for the game's run: the signed-in game itself, from the first profile of a sign-in to
/// the sign-out, with those who hear of its end, the table of login rewards, which is the same for every player, and
/// the platform's service clients.
/// It is a part of the GameRun, made the first time it is asked for, after the transports' Network, so it goes before
/// them: a game still signed in when the run ends is dropped while the run and the transports still stand. Only the
/// models use it, through their calls: what a player has lives in the session.
struct ServerModels {
    ServerModels();
    ServerModels(const ServerModels&) = delete;
    ServerModels& operator=(const ServerModels&) = delete;
    /// The signed-in game goes first, while what it hears and asks through still stands.
    ~ServerModels();

    /// That of the present run. Throws while there is none.
    static ServerModels& Current();

    /// The one place where a session is made.
    std::optional<Session> session;
    /// Raised with each session as it is made, before anything of the sign-in reads it.
    Event<Session&> OnSessionMade;
    Event<> OnLogout;
    /// Empty until it has been fetched.
    std::vector<LoginChallenge::DayReward> loginRewards;
    /// One of each PlatformClient.
    Parts platformClients;
};

} // namespace Marrowbright::API
