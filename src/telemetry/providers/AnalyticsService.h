#pragma once

#include "engine/http/Http.h"
#include "engine/json/Json.h"

/// The way to the configured analytics address, which all providers share.
namespace AnalyticsService {

bool IsConfigured();

/// Posts one record, stamped with the project, the version and the time, below "events/". A record that does not
/// arrive is lost. Nothing is sent, and nobody called back, unless IsConfigured().
void Post(std::string_view path, Json record, Http::Callback callback = {});
/// The same to a whole address.
void PostTo(std::string url, Json record, Http::Callback callback = {});

/// The same tree with tokens, passwords, names, e-mail addresses and class codes masked in every text.
Json Masked(Json tree);

} // namespace AnalyticsService
