#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/bundles/Bundle.h"

struct BundleResult {
    /// Null when the bundle could not be had.
    std::shared_ptr<const Bundle> bundle;
    /// The HTTP status; 200 for a bundle from the cache, 0 for no answer.
    int status = 0;
    /// Why there is no bundle; empty when there is one.
    std::string error;
};

/// Downloads bundles, and keeps them between runs in files named by their hash. What does not match its hash is never
/// handed out: a damaged file is fetched again, a damaged download is an error. The callback comes once, between
/// frames, and outlives a sign-out.
namespace BundleLoader {

using Callback = std::function<void(const BundleResult&)>;

void Load(const std::string& url, const std::string& hash, Callback done);
/// For the manifest, which has no hash and is never cached.
void LoadUncached(const std::string& url, Callback done);
bool IsCached(const std::string& hash);

} // namespace BundleLoader
