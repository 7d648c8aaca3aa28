/*
 * Turns a rig and the time that has passed into a list of drawings, each with a transform and an
 * alpha. Changes of data, skin, texture or hidden bone end in Dress, which picks the slots and
 * motions and has BindAnimation match tracks to bones. Advance only moves the clocks and raises
 * `revision` when the pose may differ; Pose does the work later. Slots, tracks and motions are
 * held as bare pointers into the rig or `combined`, so they must be rebuilt when either changes.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

namespace {

using Channel = AnimationTrack::Channel;

constexpr float Invisible = 0.004f;

/// The end of a turn counts as 1 rather than as the next turn's 0, so that a finished animation holds its last key.
float Phase(double turns) {
    // Floor also lifts negative turns into range: 2.25 gives 0.25 and -0.1 gives 0.9, while 2
    // becomes 1 and 0 stays 0.
    const double phase = turns - std::floor(turns);
    return phase == 0 && turns > 0 ? 1 : static_cast<float>(phase);
}

// Walks up from the bone itself to bone 0, whose parent number means nothing and must not be
// followed. An empty list matches no bone.
bool IsInside(const SkeletonSkin& skin, size_t bone, const std::vector<std::string>& names) {
    for (;; bone = skin.bones[bone].parent) {
        if (std::ranges::find(names, skin.bones[bone].name) != names.end()) return true;
        if (bone == 0) return false;
    }
}

std::vector<float> RestAlphas(const SkeletonSkin& skin) {
    std::vector<float> alphas;
    for (const auto& bone : skin.bones) alphas.push_back(bone.alpha * (alphas.empty() ? 1 : alphas[bone.parent]));
    return alphas;
}

// Merges by bone name. `places` gives the number in `base` of each bone of `top`. A bone that
// `base` has already keeps its own pivot, parent and motions; a new one goes at the end, so
// parents still come first.
void Overlay(SkeletonSkin& base, const SkeletonSkin& top) {
    std::vector<size_t> places;
    for (SkeletonSkin::Bone bone : top.bones) {
        const size_t place = std::ranges::find(base.bones, bone.name, &SkeletonSkin::Bone::name) - base.bones.begin();
        bone.parent = places.empty() ? 0 : places[bone.parent];
        if (place == base.bones.size()) base.bones.push_back(std::move(bone));
        places.push_back(place);
    }
    // Only slots that `base` had before the merge may be replaced. Once a slot holds a drawing
    // that its bone did not have, it no longer counts as old, so a second drawing for that bone
    // takes the next old slot or is added at the front.
    const std::vector<SkeletonSkin::Slot> old = base.pieces;
    auto isOld = [&](const SkeletonSkin::Slot& slot) {
        return std::ranges::any_of(old,
                                   [&](const auto& o) { return o.bone == slot.bone && o.drawing == slot.drawing; });
    };
    for (const auto& slot : top.pieces) {
        auto replaced =
            std::ranges::find_if(base.pieces, [&](const auto& s) { return s.bone == places[slot.bone] && isOld(s); });
        if (replaced != base.pieces.end())
            replaced->drawing = slot.drawing;
        else
            base.pieces.push_back({places[slot.bone], slot.drawing});
    }
}

} // namespace

// The playing animation and the queue point into the old rig, so they go with it. Hidden bones,
// the time scale and the ages of the motions carry over.
void Skeleton::SetData(SkeletonDataPtr newData) {
    data = std::move(newData);
    texture = nullptr;
    skinNames = {"default"};
    playing = {};
    queue.clear();
    time = 0;
    Dress();
}

bool Skeleton::CombineSkins(const std::vector<std::string>& names) {
    if (names.empty() || !std::ranges::all_of(names, [&](const auto& name) { return HasSkin(name); })) return false;
    skinNames = names;
    Dress();
    return true;
}

void Skeleton::SetTexture(TexturePtr newTexture) {
    texture = std::move(newTexture);
    Dress();
}

void Skeleton::HideBone(std::string name) {
    hidden.assign(name.empty() ? 0 : 1, name);
    Dress();
}

void Skeleton::Dress() {
    skin = nullptr;
    shownSlots.clear();
    motions.clear();
    flowing = false;
    bounds.reset();
    if (data) {
        // A texture's rig supplies the bones, drawings and motions, but animations and the `only`
        // and `except` lists still come from `data`. If the texture lacks the skin's name, its
        // first skin is used.
        const SkeletonData& source = texture ? *texture->Rig() : *data;
        skin = source.HasSkin(SkinName()) ? source.FindSkin(SkinName()) : &source.skins.front();
        if (skinNames.size() > 1) {
            combined = *skin;
            for (size_t i = 1; i < skinNames.size(); ++i)
                if (const SkeletonSkin* top = source.FindSkin(skinNames[i])) Overlay(combined, *top);
            skin = &combined;
        }
        for (const auto& slot : skin->pieces)
            if ((data->only.empty() || IsInside(*skin, slot.bone, data->only)) &&
                !IsInside(*skin, slot.bone, data->except) && !IsInside(*skin, slot.bone, hidden))
                shownSlots.push_back(&slot);
        for (size_t bone = 0; bone < skin->bones.size(); ++bone) {
            // A bone that drifts, rises or spins at an even pace flows on while the rest holds its pose.
            const auto& own = skin->bones[bone].motions;
            const bool flows = std::ranges::any_of(
                own, [](const AnimationTrack& motion) { return motion.easing == AnimationTrack::Easing::Linear; });
            // One linear motion puts all motions of its bone on the flowing clock, so a bone that
            // rises evenly and fades smoothly keeps both in step.
            for (const AnimationTrack& motion : own) motions.push_back({&motion, bone, motion.shift, flows});
            flowing |= flows;
        }
    }
    BindAnimation();
}

bool Skeleton::Play(std::string_view name, bool loop, float speed) {
    if (!HasAnimation(name)) return false;
    queue.clear();
    Start({data->FindAnimation(name), loop, speed});
    return true;
}

bool Skeleton::Queue(std::string_view name, bool loop, float speed) {
    if (!playing.animation || !HasAnimation(name)) return Play(name, loop, speed);
    queue.push_back({data->FindAnimation(name), loop, speed});
    return true;
}

std::string_view Skeleton::CurrentAnimation() const {
    return playing.animation ? std::string_view(playing.animation->name) : std::string_view();
}

float Skeleton::Duration(std::string_view name) const {
    return HasAnimation(name) ? data->FindAnimation(name)->duration : 0;
}

void Skeleton::Start(const Playing& next) {
    playing = next;
    time = 0;
    BindAnimation();
}

// Finds the bones by name once, so that Animate can go by number. With a shift of 0 and a stagger
// of 0.1, three matching bones get 0, -0.1 and -0.2.
void Skeleton::BindAnimation() {
    ++revision;
    tracks.clear();
    if (skin && playing.animation) {
        for (const AnimationTrack& track : playing.animation->tracks) {
            float shift = track.shift;
            for (size_t bone = 0; bone < skin->bones.size(); ++bone) {
                if (!track.Matches(skin->bones[bone].name)) continue;
                tracks.push_back({&track, bone, shift});
                shift -= track.stagger;
            }
        }
    }
    tracksMove = std::ranges::any_of(tracks, [](const BoundTrack& bound) { return bound.track->keys.size() > 1; });
}

void Skeleton::Advance(float seconds, bool fidgeting) {
    seconds *= timeScale;
    if (!(seconds > 0)) return;
    flowAge += seconds;
    if (fidgeting) age += seconds;
    if (fidgeting ? !motions.empty() : flowing) ++revision;
    if (!playing.animation || (!fidgeting && playing.loop && playing.animation->name == Idle)) return;

    // Looks at the time before the step, so the step that reaches the end still counts, and later
    // ones, which hold the last key, do not.
    if (tracksMove && (playing.loop || time < playing.animation->duration)) ++revision;
    time += seconds * playing.speed;
    // Hands leftover time on in seconds: with a duration of 1, a speed of 2 and a time of 1.1,
    // 0.05 seconds are left, so at a speed of 1 the next animation starts at 0.05. A long step can
    // run through several. Start copies the entry, so it can be popped afterwards.
    while (time >= playing.animation->duration && !queue.empty()) {
        const float left = std::min(seconds, (time - playing.animation->duration) / playing.speed);
        Start(queue.front());
        queue.pop_front();
        time = left * playing.speed;
    }
    time = playing.loop ? std::fmod(time, playing.animation->duration) : std::min(time, playing.animation->duration);
}

// Offsets and turns add up while scales and alphas multiply: a Scale of 1.5 and a ScaleX of 2 give
// 3 across and 1.5 down.
void Skeleton::BoneState::Apply(Channel channel, float value) {
    switch (channel) {
    case Channel::X: x += value; break;
    case Channel::Y: y += value; break;
    case Channel::Rotation: rotation += value; break;
    case Channel::Scale: scaleX *= value, scaleY *= value; break;
    case Channel::ScaleX: scaleX *= value; break;
    case Channel::ScaleY: scaleY *= value; break;
    case Channel::Alpha: alpha *= value; break;
    }
}

void Skeleton::Animate() const {
    bones.assign(skin->bones.size(), {});
    for (size_t i = 0; i < bones.size(); ++i) bones[i].alpha = skin->bones[i].alpha;
    // An alpha track takes the place of the bone's own alpha, which is how a hidden bone is shown.
    for (const BoundTrack& bound : tracks)
        if (bound.track->channel == Channel::Alpha) bones[bound.bone].alpha = 1;

    // Tracks count turns of the animation, motions count seconds. At 0.75 of the duration, a rate
    // of 2 gives 1.5 turns and so a phase of 0.5.
    const float turn = playing.animation ? time / playing.animation->duration : 0;
    for (const auto& [track, bone, shift, flows] : tracks)
        bones[bone].Apply(track->channel, track->ValueAt(Phase(turn * track->rate + shift)));
    for (const auto& [track, bone, shift, flows] : motions)
        bones[bone].Apply(track->channel, track->ValueAt(Phase((flows ? flowAge : age) * track->rate + shift)));

    for (size_t i = 0; i < bones.size(); ++i) {
        BoneState& bone = bones[i];
        const ArtPoint pivot = skin->bones[i].pivot;
        Affine local = Affine::Scale(bone.scaleX, bone.scaleY);
        if (bone.rotation != 0) local = Affine::Turn(bone.rotation) * local;
        // The offset must keep the pivot in place after scaling and turning: a pivot at x 10,
        // scaled by 2, lands on 20, so x becomes -10 plus the bone's own offset.
        const ArtPoint moved = local(pivot);
        local.x = pivot.x - moved.x + bone.x;
        local.y = pivot.y - moved.y + bone.y;
        bone.world = i == 0 ? local : bones[skin->bones[i].parent].world * local;
        if (i > 0) bone.alpha *= bones[skin->bones[i].parent].alpha;
    }
}

const std::vector<Skeleton::PosedPiece>& Skeleton::Pose() const {
    if (posedRevision == revision) return pose;
    posedRevision = revision;
    pose.clear();
    if (!skin) return pose;
    Animate();
    for (const SkeletonSkin::Slot* slot : shownSlots) {
        const BoneState& bone = bones[slot->bone];
        if (bone.alpha > Invisible) pose.push_back({&slot->drawing, bone.world, std::min(bone.alpha, 1.f)});
    }
    return pose;
}

std::vector<Skeleton::PosedPiece> Skeleton::RestPose() const {
    std::vector<PosedPiece> pieces;
    if (!skin) return pieces;
    const auto alphas = RestAlphas(*skin);
    for (const SkeletonSkin::Slot* slot : shownSlots)
        if (alphas[slot->bone] > Invisible) pieces.push_back({&slot->drawing, {}, alphas[slot->bone]});
    return pieces;
}

// Goes through all pieces of the skin rather than `shownSlots`, so hiding a bone does not change
// the result. It is kept until Dress clears it.
const ArtBounds& Skeleton::Bounds() const {
    if (bounds) return *bounds;
    ArtBounds visible, all;
    if (const SkeletonSkin* own = texture && data ? data->FindSkin(SkinName()) : skin) {
        const auto alphas = RestAlphas(*own);
        for (const auto& slot : own->pieces) {
            all.Add(slot.drawing->Bounds());
            if (alphas[slot.bone] > Invisible) visible.Add(slot.drawing->Bounds());
        }
    }
    // An effect may show nothing at all until it is played.
    return bounds.emplace(visible.Empty() ? all : visible);
}
