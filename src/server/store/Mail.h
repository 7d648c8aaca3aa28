#pragma once

#include <string>

#include "server/Calendar.h"
#include "server/Server.h"
#include "server/http/Message.h"

/// Letters from grown-ups to children, some with a reward that the child claims once. Everything here runs inside a
/// transaction.
namespace server {

class Content;
class Database;

/// The number of children it reached. Refuses an unknown addressee or reward, and an empty title.
int SendLetter(Database& database, Content& content, const Letter& letter, Instant now);
void SendWelcome(Database& database, Content& content, const std::string& username, Instant now);

/// The reward as a claim answers it.
Json RewardItem(Content& content, const std::string& name);

/// Mails the prizes of every fortnight that has ended and not been settled yet, each once.
void MailPrizes(Database& database, Content& content, Instant now);

/// The newest letter of the player, or 0.
std::int64_t NewestLetter(Database& database, const std::string& playerId);

} // namespace server
