#pragma once

#include "engine/json/Json.h"
#include "pack/Source.h"

#include <functional>

/// The packer keeps design data as JSON trees with the game's field names. Until they are written, enumerations are
/// names, and each record has a "source" member with the file that it came from.
namespace pack {

/// JSON with comments.
Json ReadSource(const fs::path& path);

/// The "list" of a source, with its "defaults" and each "like" filled in, then handed to `expand`.
Json ReadRecords(const Json& source, const std::string& file, const std::function<void(Json&)>& expand);

/// Runs `work` on each record, so that a refusal names the record and its file.
void ForEachRecord(const Json& records, const std::function<void(const Json&)>& work);

/// Refuses a member that is not among the space-separated `known`: most likely it is misspelt.
void RequireKnownFields(const Json& record, std::string_view known);

/// The record whose `key` is `value`; refuses when there is none.
const Json& FindRecord(const Json& records, const char* key, const Json& value);

/// Removes a member and returns it, or null.
Json Take(Json& record, const char* key);

/// Enumerations as numbers and no "source" members. Refuses a name that its enumeration lacks.
Json ToWire(Json tree);

} // namespace pack
