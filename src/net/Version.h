#pragma once

#include "net/VersionDocument.h"

#include <functional>
#include <string>

namespace Marrowbright::API {

/// The server's version document: the oldest version still allowed, where each service lives, and the tunables. It is
/// fetched at every return to the main menu.
class Version {
public:
    /// The shop shows what has a shop version from 1 up to these.
    static constexpr int TroopVersionToShow = 1;
    static constexpr int BuildingVersionToShow = 1;

    /// All defaults until the first document arrives. A failed fetch changes nothing.
    static const VersionRequirements& Data();
    /// This program's, once a document has arrived.
    static const VersionData& CurrentVersion();
    static const VersionData& MinVersion();
    /// Where profile analytics go when they have no address of their own: the last "mixpanelProxy" seen.
    static const std::string& ProfileAnalyticsFallback();

    static void GetVersions(std::function<void(bool stored)> callback);
    static bool HasMinimumVersion() { return CurrentVersion().IsGreaterThan(MinVersion()); }
    /// `value`, or the API root when it is empty.
    static std::string GetEndpoint(const std::string& value);
    /// Calls back with the empty text when the server names no page.
    static void GetGoogleAuthUrl(std::function<void(const std::string& url)> callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::Version;
