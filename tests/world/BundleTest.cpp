/*
 * Checks that a bundle survives encoding and that the loader downloads, caches and verifies by
 * hash. The peer counts requests, so a load that adds none must have come from the cache.
 */
#include "driver/Driver.h"
#include "engine/bundles/BundleLoader.h"
#include "engine/storage/DataFolder.h"
#include "support/ScriptedPeer.h"
#include "world/ArtSource.h"

namespace {

// The length is given because the data holds a zero byte, at which a plain literal would end.
const Bundle Sample{"sample", {{"a", "json", "{}"}, {"b", "sound", std::string("\0\xff", 2)}}};

struct BundleLoading : testing::Test {
    BundleLoading() { DataFolder::Open(folder.Path()); }

    BundleResult Load(const std::string& withHash) {
        std::optional<BundleResult> result;
        BundleLoader::Load(peer.Url("sample"), withHash, [&](const BundleResult& answer) { result = answer; });
        // The answer must not arrive inside the call itself, not even for a cached bundle.
        EXPECT_FALSE(result);
        EXPECT_TRUE(driver.WaitUntil([&] { return result.has_value(); }));
        return result.value();
    }

    TempFolder folder;
    ScriptedPeer peer;
    Driver driver;
    // The order matters, as the hash is worked out from the bytes.
    const std::string bytes = Sample.Encode(), hash = BundleHash(bytes);
};

} // namespace

TEST(Bundle, OnlyAWholeFileIsRead) {
    const std::string bytes = Sample.Encode();
    EXPECT_EQ(Bundle::Decode(bytes), Sample);
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(Bundle::Decode(bytes.substr(0, size))) << size;
}

TEST_F(BundleLoading, ComesFromTheCacheUnlessThatIsDamaged) {
    peer.On("/sample", {.body = bytes});
    Load(hash);
    EXPECT_TRUE(BundleLoader::IsCached(hash));
    ASSERT_TRUE(Load(hash).bundle);
    EXPECT_EQ(peer.Count(), 1);

    // A well-formed bundle under the wrong hash. The first attempt must notice and download again;
    // the second finds the repaired copy, so the count rises by just one.
    Written(folder / "bundles" / hash, Bundle{"other"}.Encode());
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(*Load(hash).bundle, Sample);
    EXPECT_EQ(peer.Count(), 2);
}

TEST_F(BundleLoading, ABadDownloadIsAnErrorAndIsNotKept) {
    // A refusal, a sound bundle whose hash does not match, and a broken connection.
    for (const auto& reply :
         {ScriptedPeer::Reply{.status = 404}, {.body = Bundle{"other"}.Encode()}, {.dropped = true}}) {
        peer.On("/sample", reply);
        const BundleResult result = Load(hash);
        EXPECT_FALSE(result.bundle);
        EXPECT_NE(result.error, "");
        EXPECT_FALSE(BundleLoader::IsCached(hash));
    }
    Written(folder / "secret", "");
    // With both in place, the path through `bundles` leads to a real file, so its existence alone
    // must not count as cached.
    create_directories(folder / "bundles");
    EXPECT_FALSE(BundleLoader::IsCached("../secret"));
}
