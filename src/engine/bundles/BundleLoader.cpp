/*
 * Gets bundles from a disk cache or, failing that, over HTTP. Both ways lead through Unpack, which
 * checks the hash and decodes before a bundle is handed on. Only a download that passes is written
 * to the cache, so the file name and the contents agree when it is stored.
 */
#include "engine/bundles/BundleLoader.h"

#include "engine/http/Http.h"
#include "engine/runtime/Loop.h"
#include "engine/storage/DataFolder.h"

namespace {

/// Empty when nothing is kept on this device, or when the hash, which came from outside, is no plain file name.
std::filesystem::path CacheFile(const std::string& hash) {
    // Allowing only hex digits keeps separators and dots out of the path: "../a" gives an empty
    // path, and the bundle is then fetched without being cached.
    if (DataFolder::Path().empty() || hash.empty() || hash.find_first_not_of("0123456789abcdef") != hash.npos)
        return {};
    return DataFolder::Path() / "bundles" / hash;
}

BundleResult Unpack(const Http::Response& response, const std::optional<std::string>& hash) {
    if (!response.Succeeded()) return {nullptr, response.status, response.error};
    // Compared before decoding, so bytes that do not match are not even inflated.
    if (hash && BundleHash(response.body) != *hash)
        return {nullptr, response.status, "The bundle does not match its hash"};
    auto bundle = Bundle::Decode(response.body);
    if (!bundle) return {nullptr, response.status, "The file is not a bundle"};
    return {std::make_shared<Bundle>(std::move(*bundle)), response.status};
}

} // namespace

void BundleLoader::Load(const std::string& url, const std::string& hash, Callback done) {
    const std::filesystem::path file = CacheFile(hash);
    if (auto bytes = file.empty() ? std::nullopt : ReadFile(file)) {
        // A hit is posted, not called directly, so the callback does not run inside Load. It is
        // moved only on this branch and is still whole for the download below.
        if (BundleResult cached = Unpack({200, std::move(*bytes)}, hash); cached.bundle)
            return Loop::Post([cached, done = std::move(done)] { done(cached); });
        Log::Warning("The cached copy of {} is damaged; fetching it again", url);
    }
    Http::Get(url, [file, hash, done = std::move(done)](const Http::Response& response) {
        const BundleResult result = Unpack(response, hash);
        // A failed write costs only the cache entry; the bundle is still delivered.
        if (result.bundle && !file.empty() && !WriteFileAtomically(file, response.body))
            Log::Warning("Could not cache the bundle {}", result.bundle->name);
        done(result);
    });
}

void BundleLoader::LoadUncached(const std::string& url, Callback done) {
    Http::Get(url, [done = std::move(done)](const Http::Response& response) { done(Unpack(response, std::nullopt)); });
}

bool BundleLoader::IsCached(const std::string& hash) {
    std::error_code ignored;
    // Looks only for the file and does not check its contents, so Load may still have to download.
    // An empty path counts as not cached.
    return is_regular_file(CacheFile(hash), ignored);
}
