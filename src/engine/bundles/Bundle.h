#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A file of named entries that is downloaded and cached as one. Entries are plain data: nothing in a bundle is run.
struct Bundle {
    struct Entry {
        std::string name;
        /// What the data is: "skeleton", "texture", "json", "sound".
        std::string kind;
        std::string data;

        bool operator==(const Entry&) const = default;
    };

    std::string name;
    std::vector<Entry> entries;

    const Entry* Find(std::string_view entryName) const;
    const Entry* FirstOfKind(std::string_view kind) const;

    std::string Encode() const;
    /// Nothing when the bytes are not a whole bundle.
    static std::optional<Bundle> Decode(std::string_view bytes);

    bool operator==(const Bundle&) const = default;
};

/// The version of an encoded bundle: 128 bits, as 32 hex digits.
std::string BundleHash(std::string_view bytes);

/// The hash of every bundle that can be downloaded. It travels as a bundle itself.
struct BundleManifest {
    static constexpr std::string_view EntryName = "AssetBundleManifest";

    std::map<std::string, std::string, std::less<>> hashes;

    std::optional<std::string> HashOf(std::string_view bundleName) const;

    Bundle ToBundle(std::string name) const;
    static std::optional<BundleManifest> FromBundle(const Bundle& bundle);
};
