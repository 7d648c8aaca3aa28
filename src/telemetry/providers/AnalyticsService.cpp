/*
 * Sends analytics records as JSON posts. Post builds an address below "events/" and hands over to
 * PostTo, which masks the record, stamps it and sends it.
 */
#include "telemetry/providers/AnalyticsService.h"

#include "core/Config.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/text/DateTime.h"
#include "net/Masking.h"

bool AnalyticsService::IsConfigured() {
    return Config::Get("analytics") && Config::Get("analytics_project");
}

void AnalyticsService::Post(std::string_view path, Json record, Http::Callback callback) {
    if (IsConfigured()) PostTo(Config::Address("analytics", "events/").append(path), record, std::move(callback));
}

void AnalyticsService::PostTo(std::string url, Json record, Http::Callback callback) {
    const auto project = Config::Get("analytics_project");
    if (url.empty() || !project) return;
    // Masking comes before the stamps, so project, version and time go out exactly as set,
    // replacing fields of the same name.
    record = Masked(std::move(record));
    record["project"] = *project;
    record["version"] = Application::Version();
    record["time"] = FormatIso(Time::Wall());
    Http::Send({.method = "POST",
                .url = std::move(url),
                .headers = {{"Content-Type", "application/json"}},
                .body = ToText(record)},
               std::move(callback));
}

Json AnalyticsService::Masked(Json tree) {
    if (tree.is_string()) return MaskSecrets(tree.get_ref<const std::string&>());
    // Works down through nested arrays and objects; numbers, booleans and null come back
    // unchanged.
    if (tree.is_structured())
        for (Json& value : tree) value = Masked(std::move(value));
    return tree;
}
