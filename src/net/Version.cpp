/*
 * Fetches the server's version document and keeps what it says in the current Network, from which
 * the accessors read. GetVersions asks for it, and only a readable document with status 200
 * changes anything: both versions are parsed, the tunables go into the next sign-in's rules, and
 * then the caller hears true. The address of the sign-on page is a second fetch, whose own address
 * comes from the stored document.
 */
#include "net/Version.h"

#include "core/Session.h"
#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/text/Numbers.h"
#include "net/API.h"
#include "net/APIUtils.h"
#include "net/Masking.h"
#include "net/Network.h"

namespace Marrowbright::API {
namespace {

template <class Number>
void Override(Number& constant, Number value) {
    if (value > 0) constant = value;
}

// Starts from the rules already waiting, so a tunable that this document leaves at 0 keeps the
// value an earlier one gave it. The rules are put back in one go.
void UpdateConstants(const UpdatableConstants& constants) {
    Rules rules = Session::NextRules();
    Override(rules.secondsToAttack, constants.secondsToAttack);
    Override(rules.percentToLoot, constants.percentToLoot);
    Override(rules.percentDamageOneStar, constants.percentDamageOneStar);
    Override(rules.percentDamageTwoStars, constants.percentDamageTwoStars);
    Override(rules.secondsBetweenSaves, constants.secondsBetweenSaves);
    Override(rules.minsTillAttack, constants.minsTillAttack);
    Override(rules.maxAttacks, constants.maxAttacks);
    Override(rules.triesToUpdate, constants.triesToUpdate);
    Session::SetNextRules(rules);
}

/// Both documents belong to nobody, so they go without the player's token.
void Fetch(const std::string& url, bool anyText, API::TextCallback callback) {
    API::sendRaw(url, HttpMethod::GET, {}, std::move(callback), anyText);
    Log::Info("***API: Version***");
}

// Takes the digits up to the first other character: "12rc3" gives 12, and "beta" leaves an empty
// text, which counts as 0.
int LeadingNumber(const std::string& piece) {
    return ParseInt(piece.substr(0, piece.find_first_not_of("0123456789"))).value_or(0);
}

} // namespace

void VersionData::InitVersion(std::string_view versionString) {
    auto pieces = Split(Trim(versionString), '.');
    pieces.resize(3);
    *this = {LeadingNumber(pieces[0]), LeadingNumber(pieces[1]), LeadingNumber(pieces[2])};
}

std::string VersionData::GetString() const {
    return fmt::format("{}.{}.{}", majorVersion, minorVersion, bugVersion);
}

// A reference into the current Network. The next successful GetVersions replaces what it refers
// to, so copy what must stay the same.
const VersionRequirements& Version::Data() {
    return Network::Current().versions;
}

const VersionData& Version::CurrentVersion() {
    return Network::Current().currentVersion;
}

const VersionData& Version::MinVersion() {
    return Network::Current().minVersion;
}

const std::string& Version::ProfileAnalyticsFallback() {
    return Network::Current().profileAnalyticsFallback;
}

void Version::GetVersions(std::function<void(bool)> callback) {
    const std::string url = APIUtils::API_root() + "version";
    Log::Info("Getting Version: {}", MaskSecrets(url));
    Fetch(url, false, [callback = std::move(callback)](int status, const std::string& text) {
        // A captive portal answers 200 too, with a page of its own.
        auto document = status == 200 ? ReadFlat<VersionRequirements>(text) : std::nullopt;
        if (!document) {
            Log::Info("No Version Response");
            return callback(false);
        }
        Network& network = Network::Current();
        // The document is moved first, so what follows must read network.versions and no longer
        // `document`.
        network.versions = std::move(*document);
        network.currentVersion.InitVersion(Application::Version());
        network.minVersion.InitVersion(network.versions.minimumAndroidVersion);
        UpdateConstants(network.versions.constants);
        // A document without a proxy leaves the last one in place.
        if (network.versions.mixpanelProxy) network.profileAnalyticsFallback = *network.versions.mixpanelProxy;
        callback(true);
    });
}

std::string Version::GetEndpoint(const std::string& value) {
    return value.empty() ? APIUtils::API_root() : value;
}

void Version::GetGoogleAuthUrl(std::function<void(const std::string&)> callback) {
    // Until a document has arrived the endpoint is empty, and the request goes to the API root.
    Fetch(GetEndpoint(Data().serviceEndpoints.googleAuthApp), true,
          [callback = std::move(callback)](int status, const std::string& text) {
              Log::Info("Got Google Auth:{}", MaskSecrets(text));
              if (status != 200) Log::Info("No Google Auth Version Response");
              // The text is a temporary here, so the callback must copy it to keep it.
              callback(status == 200 ? text : "");
          });
}

} // namespace Marrowbright::API
