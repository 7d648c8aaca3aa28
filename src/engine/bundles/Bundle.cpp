/*
 * Packs named entries into one compressed byte string and reads them back. Encode and Decode
 * mirror each other field by field, so a change to the order or width on one side must be made on
 * the other. The Take helpers cut what they read from the front of the view, which thereby serves
 * as the read position. A manifest is stored the same way, as a JSON table in a single entry.
 */
#include "engine/bundles/Bundle.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Crypto.h"

// A bundle file is the signature, the size of the contents, and the contents deflated. The contents are the bundle's
// name, then each entry's name, kind and data, every one preceded by its size. Sizes are four bytes, lowest first.
namespace {

constexpr std::string_view Signature = "QHB1";
constexpr size_t SizeBytes = 4;
constexpr size_t LargestContents = 256 << 20;

void PutSize(std::string& out, size_t size) {
    // The cast keeps the lowest 8 bits of each shift: 300 is written as the bytes 2C 01 00 00.
    for (size_t i = 0; i < SizeBytes; ++i) out += static_cast<char>(size >> (8 * i));
}

void PutField(std::string& out, std::string_view field) {
    PutSize(out, field.size());
    out += field;
}

std::optional<size_t> TakeSize(std::string_view& in) {
    if (in.size() < SizeBytes) return std::nullopt;
    size_t size = 0;
    // Going through uint8_t matters: where char is signed, a byte of 0x80 or more would be
    // negative and set all the higher bits.
    for (size_t i = 0; i < SizeBytes; ++i) size |= size_t{static_cast<uint8_t>(in[i])} << (8 * i);
    in.remove_prefix(SizeBytes);
    return size;
}

bool TakeField(std::string_view& in, std::string& field) {
    auto size = TakeSize(in);
    // The claimed length is checked against what is left, because substr would quietly return a
    // shorter field. After a failure the size may already be gone from the view, so callers give
    // up on the whole input.
    if (!size || *size > in.size()) return false;
    field = in.substr(0, *size);
    in.remove_prefix(*size);
    return true;
}

} // namespace

// The first of several entries with the same name wins. The pointer leads into entries and holds
// only until that vector changes or the bundle goes.
const Bundle::Entry* Bundle::Find(std::string_view entryName) const {
    auto found = std::ranges::find(entries, entryName, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

const Bundle::Entry* Bundle::FirstOfKind(std::string_view kind) const {
    auto found = std::ranges::find(entries, kind, &Entry::kind);
    return found == entries.end() ? nullptr : &*found;
}

std::string Bundle::Encode() const {
    std::string contents;
    PutField(contents, name);
    for (const Entry& entry : entries)
        for (const std::string* field : {&entry.name, &entry.kind, &entry.data}) PutField(contents, *field);

    std::string bytes(Signature);
    PutSize(bytes, contents.size());
    const size_t header = bytes.size();
    // Room for the worst case. compress() replaces this with the length it really wrote, and the
    // second resize cuts off the rest.
    uLongf packedSize = compressBound(contents.size());
    bytes.resize(header + packedSize);
    if (compress(reinterpret_cast<Bytef*>(bytes.data() + header), &packedSize,
                 reinterpret_cast<const Bytef*>(contents.data()), contents.size()) != Z_OK)
        throw std::bad_alloc();
    bytes.resize(header + packedSize);
    return bytes;
}

std::optional<Bundle> Bundle::Decode(std::string_view bytes) {
    if (!bytes.starts_with(Signature)) return std::nullopt;
    bytes.remove_prefix(Signature.size());
    auto size = TakeSize(bytes);
    // Four bytes can claim almost 4 GB, so the limit of 256 MB is applied before any memory is set
    // aside for the contents.
    if (!size || *size > LargestContents) return std::nullopt;

    std::string contents(*size, '\0');
    // Goes in as the room available and comes out as the bytes written. Contents longer than
    // claimed make uncompress() fail, and shorter ones are caught by the comparison.
    uLongf inflated = *size;
    if (uncompress(reinterpret_cast<Bytef*>(contents.data()), &inflated, reinterpret_cast<const Bytef*>(bytes.data()),
                   bytes.size()) != Z_OK ||
        inflated != *size)
        return std::nullopt;

    Bundle bundle;
    std::string_view rest = contents;
    if (!TakeField(rest, bundle.name)) return std::nullopt;
    // Ends only when the contents are used up exactly; leftover bytes that do not form a whole
    // entry fail the decoding.
    while (!rest.empty()) {
        Entry& entry = bundle.entries.emplace_back();
        if (!TakeField(rest, entry.name) || !TakeField(rest, entry.kind) || !TakeField(rest, entry.data))
            return std::nullopt;
    }
    return bundle;
}

std::string BundleHash(std::string_view bytes) {
    // Taken over the encoded bytes, header included, and cut to the first 16 of the digest's 32
    // bytes.
    return HexEncode(Sha256(bytes).substr(0, 16));
}

std::optional<std::string> BundleManifest::HashOf(std::string_view bundleName) const {
    auto found = hashes.find(bundleName);
    if (found == hashes.end()) return std::nullopt;
    return found->second;
}

Bundle BundleManifest::ToBundle(std::string name) const {
    return {std::move(name), {{std::string(EntryName), "json", nlohmann::json(hashes).dump()}}};
}

std::optional<BundleManifest> BundleManifest::FromBundle(const Bundle& bundle) {
    const Bundle::Entry* entry = bundle.Find(EntryName);
    if (!entry) return std::nullopt;
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so is
    // refused by the next check.
    const auto json = nlohmann::json::parse(entry->data, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    BundleManifest manifest;
    for (const auto& [name, hash] : json.items()) {
        // One value of another type rejects the whole manifest, not just its own line.
        if (!hash.is_string()) return std::nullopt;
        manifest.hashes[name] = hash.get<std::string>();
    }
    return manifest;
}
