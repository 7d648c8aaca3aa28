#pragma once

#include "server/http/Message.h"

/// Saved bases. Each top-level member is a row of JSON text, so a save writes only what it carries and a load parses
/// nothing. A save is checked whole before any of it is stored: what is served, the client can read.
namespace server {

class Database;
struct Account;

/// Replaces the members that `changes` holds, and ignores those that are not the client's to set.
void UpdateBase(Database& database, const Account& owner, Json changes);
void ReplaceBase(Database& database, const Account& owner, const Json& base);
std::string LoadBaseText(Database& database, const Account& owner);

} // namespace server
