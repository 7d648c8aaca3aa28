/*
 * Keeps grouped settings in one JSON object in memory and mirrors changes to a file. Reads and
 * writes both reach that object through Groups, which loads it when the file's path changes.
 * Setters and DeleteKey share Store, which rewrites the whole file.
 */
#include "engine/storage/Preferences.h"

#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/storage/DataFolder.h"

namespace {

std::filesystem::path File() {
    return DataFolder::Path().empty() ? "" : DataFolder::Path() / "preferences.json";
}

// A missing file gives an empty object. Text that is not a JSON object is renamed to
// "preferences.damaged", so the next save cannot overwrite it.
Json Load(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) return Json::object();
    if (auto json = TryParseJson(*text); json && json->is_object()) return std::move(*json);

    const auto keepsake = std::filesystem::path(file).replace_extension("damaged");
    Log::Warning("The preferences could not be read, and were set aside as {}", keepsake.filename().string());
    std::error_code ignored;
    std::filesystem::rename(file, keepsake, ignored);
    return Json::object();
}

/// An object of groups, each an object of values. The game's own keys are in the group "".
Json& Groups() {
    static std::filesystem::path loadedFrom;
    static Json groups = Json::object();
    // Both paths start empty, so nothing is loaded before a folder is open. Opening one changes
    // File(), and the next access replaces the values held in memory with those of the file.
    if (File() != loadedFrom) groups = Load(loadedFrom = File());
    return groups;
}

const Json& Value(std::string_view key, std::string_view group) {
    return Field(Field(Groups(), group), key);
}

/// Null deletes the key.
void Store(std::string_view key, const Json& value, std::string_view group) {
    // Storing an unchanged value ends here, without a write to disk.
    if (Value(key, group) == value) return;
    Json& values = Groups()[std::string(group)];
    // A group that is new, or that the file holds as another kind of value, starts as an empty
    // object.
    if (!values.is_object()) values = Json::object();
    if (value.is_null()) {
        values.erase(std::string(key));
    } else {
        values[std::string(key)] = value;
    }
    // When saving fails, the change still holds in memory.
    if (!File().empty() && !WriteFileAtomically(File(), ToText(Groups()))) {
        Log::Warning("The preferences could not be saved");
    }
}

} // namespace

bool Preferences::HasKey(std::string_view key, std::string_view group) {
    return !Value(key, group).is_null();
}

void Preferences::DeleteKey(std::string_view key, std::string_view group) {
    Store(key, nullptr, group);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback, std::string_view group) {
    const Json& value = Value(key, group);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback, std::string_view group) {
    const Json& value = Value(key, group);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value, std::string_view group) {
    Store(key, value, group);
}

void Preferences::SetInt(std::string_view key, int value, std::string_view group) {
    Store(key, value, group);
}
