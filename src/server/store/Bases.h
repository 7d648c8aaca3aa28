#pragma once

#include "server/Calendar.h"
#include "server/http/Message.h"

/// Saved bases. Each top-level member is a row of JSON text, so a save writes only what it carries and a load parses
/// nothing. A save is checked whole before any of it is stored: what is served, the client can read.
namespace server {

class Database;
struct Account;

/// The JSON text of each member of a save, less those that are not the client's to set. Needs no transaction.
Fields CheckedMembers(Json changes);
void UpdateBase(Database& database, const Account& owner, const Fields& members);
void ReplaceBase(Database& database, const Account& owner, const Json& base);
/// With the shield and the hero progress, which are the server's.
std::string LoadBaseText(Database& database, const Account& owner, Instant now);

} // namespace server
