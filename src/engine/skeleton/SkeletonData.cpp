/*
 * Turns rigs into JSON text and back, and works out the value of a track at a phase. Decode has
 * Read build the rig and IsSound check it, and gives null if either fails; Skeleton relies on
 * those checks for its divisions, its bone numbers and its walks up to the root. Encode writes the
 * layout that Read expects, so the two must change together.
 */
#include "engine/skeleton/SkeletonData.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/bundles/Bundle.h"

// Every field named here must be present in the JSON, or Decode gives null. Channel and easing are
// stored as numbers, so reordering those enums changes what saved rigs mean.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ArtPoint, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AnimationTrack::Key, time, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AnimationTrack, bones, channel, easing, keys, rate, shift, stagger)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SkeletonAnimation, name, duration, tracks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SkeletonSkin::Bone, name, parent, pivot, alpha, motions)

namespace {

using Keys = std::vector<AnimationTrack::Key>;

/// A motion comes to rest where it turns round, and passes through the other keys without a halt.
float SlopeAt(const Keys& keys, size_t i) {
    if (i == 0 || i + 1 == keys.size()) return 0;
    const auto &before = keys[i - 1], &key = keys[i], &after = keys[i + 1];
    const float rise = key.value - before.value, nextRise = after.value - key.value;
    // Flat stretches and equal times are caught here, before they are divided by. Keys at 0, 0.5
    // and 1 with values 0, 1 and 4 have slopes of 2 and 6, which give 3.
    if (rise * nextRise <= 0 || key.time <= before.time || after.time <= key.time) return 0;
    // The harmonic mean of the slopes on both sides never overshoots a key.
    return 2 / ((key.time - before.time) / rise + (after.time - key.time) / nextRise);
}

// ValueAt reads the first key without asking and stops its search at the first later one, hence
// both conditions. Equal times are allowed and make a jump.
bool IsSound(const std::vector<AnimationTrack>& tracks) {
    return std::ranges::all_of(tracks, [](const AnimationTrack& track) {
        return !track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time);
    });
}

// A parent numbered below its child rules out circles and lets one pass over the bones serve for
// inherited values. The first bone's parent is not checked, as it is never followed.
bool IsSound(const SkeletonSkin& skin) {
    for (size_t i = 0; i < skin.bones.size(); ++i)
        if ((i > 0 && skin.bones[i].parent >= i) || !IsSound(skin.bones[i].motions)) return false;
    return !skin.bones.empty() &&
           std::ranges::all_of(skin.pieces, [&](const auto& slot) { return slot.bone < skin.bones.size(); });
}

bool IsSound(const SkeletonData& data) {
    return !data.skins.empty() && std::ranges::all_of(data.skins, [](const auto& skin) { return IsSound(skin); }) &&
           std::ranges::all_of(data.animations, [](const auto& a) { return a.duration > 0 && IsSound(a.tracks); });
}

SkeletonData Read(const nlohmann::json& json) {
    std::vector<DrawingPtr> drawings;
    for (const auto& svg : json.at("drawings")) drawings.push_back(std::make_shared<Drawing>(svg.get<std::string>()));

    SkeletonData data;
    json.at("name").get_to(data.name);
    json.at("animations").get_to(data.animations);
    json.at("only").get_to(data.only);
    json.at("except").get_to(data.except);
    for (const auto& entry : json.at("skins")) {
        SkeletonSkin& skin = data.skins.emplace_back();
        entry.at("name").get_to(skin.name);
        entry.at("bones").get_to(skin.bones);
        for (const auto& slot : entry.at("pieces"))
            skin.pieces.push_back({slot.at(0).get<size_t>(), drawings.at(slot.at(1).get<size_t>())});
    }
    return data;
}

} // namespace

// Only a star at the end counts: "arm*" takes both "arm" and "armLeft".
bool AnimationTrack::Matches(std::string_view bone) const {
    if (!bones.ends_with('*')) return bone == bones;
    return bone.starts_with(std::string_view(bones).substr(0, bones.size() - 1));
}

float AnimationTrack::ValueAt(float phase) const {
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= phase) ++next;
    if (next == 0) return keys.front().value;
    const Key& from = keys[next - 1];
    if (next == keys.size() || easing == Easing::Step) return from.value;

    const Key& to = keys[next];
    // `to` is later than the phase and `from` is not, so the span is above 0.
    const float span = to.time - from.time, t = (phase - from.time) / span;
    if (easing == Easing::Linear) return from.value + (to.value - from.value) * t;
    // A cubic Hermite curve. Slopes are per unit of phase, so `span` scales them to `t`. With both
    // slopes at 0, going from 0 to 1 gives 0.15625 at a `t` of 0.25.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * (1 - t) * (SlopeAt(keys, next - 1) * (1 - t) - SlopeAt(keys, next) * t);
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view skin) const {
    auto found = std::ranges::find(skins, skin, &SkeletonSkin::name);
    if (found != skins.end()) return &*found;
    return skin == "default" && !skins.empty() ? &skins.front() : nullptr;
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view animation) const {
    auto found = std::ranges::find(animations, animation, &SkeletonAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

std::string SkeletonData::Encode() const {
    auto drawings = nlohmann::json::array(), skinList = nlohmann::json::array();
    std::map<std::string_view, size_t> numbers;
    for (const SkeletonSkin& skin : skins) {
        auto slotList = nlohmann::json::array();
        for (const auto& slot : skin.pieces) {
            // The size is taken before the insertion, so a new drawing gets the number of its
            // place in `drawings`, and an SVG seen before gets its old one.
            auto [known, isNew] = numbers.emplace(slot.drawing->Svg(), numbers.size());
            if (isNew) drawings.push_back(slot.drawing->Svg());
            slotList.push_back({slot.bone, known->second});
        }
        skinList.push_back({{"name", skin.name}, {"bones", skin.bones}, {"pieces", slotList}});
    }
    return nlohmann::json{{"name", name},         {"only", only},      {"except", except},
                          {"drawings", drawings}, {"skins", skinList}, {"animations", animations}}
        .dump();
}

SkeletonDataPtr SkeletonData::Decode(std::string_view data) {
    try {
        auto rig = std::make_shared<SkeletonData>(Read(nlohmann::json::parse(data)));
        return IsSound(*rig) ? rig : nullptr;
    } catch (const nlohmann::json::exception&) {
        return nullptr;
    } catch (const std::out_of_range&) {
        // Comes from `drawings.at` in Read; the JSON library's own out_of_range is caught above.
        return nullptr;
    }
}

SkeletonDataPtr SkeletonData::FromBundle(const Bundle& bundle) {
    const Bundle::Entry* entry = bundle.FirstOfKind(EntryKind);
    return entry ? Decode(entry->data) : nullptr;
}
