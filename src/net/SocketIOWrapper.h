#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Event.h"

#include <optional>
#include <string>
#include <variant>

/// Shows the leaderboard points that an action earned.
class PointsBanner {
public:
    virtual ~PointsBanner() = default;
    /// `textPosition` is the place on the screen from which the points fly.
    virtual void DisplayNotification(const std::string& title, int points, std::optional<Vector3> textPosition) = 0;
    /// Takes the banner away at once, and what it still had to announce with it; the points count all the same.
    virtual void Close() {}
};

/// A part of the signed-in game: the banner that shows its points, which sets itself here as it wakes. Empty while
/// there is none.
struct PointsBannerShown {
    Ref<PointsBanner> banner;
};

/// The game's one connection to the realtime service, from the loading of the profile until logout. It carries
/// leaderboard events out, and news of mail and class missions in. With no such service configured it does nothing.
class SocketIOWrapper {
public:
    using EventValue = std::variant<bool, int>;

    /// Its listeners are removed by Disconnect(); those of the other two stay.
    static Event<bool>& OnSocketIOConnected();
    static Event<>& OnMailReceived();
    static Event<bool>& OnClassMissionStatusChanged();

    /// True once the server has confirmed the connection.
    static bool IsConnected();
    /// The events that go out until Disconnect() are sent in the name of this player.
    static void Connect(const std::string& educationID, const std::string& classCode, const std::string& playerName);
    /// Also ends a connection that is still being made. Events are sent in nobody's name until the next Connect().
    static void Disconnect();

    /// The points that the service grants appear in the banner, under `achievementName`.
    static void SendLeaderboardEvent(const std::string& eventType, EventValue value, const std::string& achievementName,
                                     std::optional<Vector3> textPosition = std::nullopt);
    static void SendLeaderboardEventNoNotification(const std::string& eventType, EventValue value);
};
