#pragma once

#include "server/Route.h"

/// The services, one source file each. The first route that matches a request serves it.
namespace server {

Routes AllRoutes();

Routes AchievementRoutes();
Routes AssetRoutes();
Routes AttackRoutes();
Routes CampaignRoutes();
Routes ClanRoutes();
Routes DirectoryRoutes();
Routes EducationRoutes();
Routes FriendRoutes();
Routes HeroRoutes();
Routes IdentityRoutes();
Routes LeaderboardRoutes();
Routes MailboxRoutes();
Routes PlayerRoutes();
Routes RealtimeRoutes();
Routes RewardRoutes();
Routes SceneRoutes();
Routes SeasonRoutes();
Routes SpeechRoutes();
Routes TelemetryRoutes();

/// For a child who starts with a base that is past the tutorial.
void CompleteTutorialAchievements(Database& database, const std::string& playerId, Instant now);

/// The client's configuration file.
Json DescribeClient(const Backend& backend);
/// Null unless the upgrade asks for the Socket.IO address.
std::unique_ptr<Conversation> OpenRealtime(Backend& backend, const Request& upgrade);

} // namespace server
