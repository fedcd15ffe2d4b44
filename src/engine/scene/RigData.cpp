/*
 * Turns a rig's markup into bones, skins and animations, and evaluates the tracks. The constructor
 * reads the bones first, sorts them for drawing, and only then reads skins and animations, which
 * refer to bones by name and store their indices. Malformed tracks, unknown bones and unknown
 * elements throw, so `Track::Apply` can rely on keys that exist and are in order.
 */
#include "engine/scene/RigData.h"

#include "engine/core/Strings.h"
#include "engine/core/Tween.h"
#include "engine/scene/Blueprint.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

const Sprite* SpriteOrNone(const Blueprint& blueprint, std::string_view name)
{
    return name == "none" ? nullptr : &blueprint.SpriteNamed(name);
}

} // namespace

RigData::RigData(const Markup& rig, Library& library) : where(rig.where)
{
    // A pass of its own, so that a skin or an animation may stand before the bones it names.
    for (const Markup& element : rig.children)
        if (element.tag == "bone")
            ReadBone(element, std::nullopt, library);
    drawOrder.resize(bones.size());
    std::iota(drawOrder.begin(), drawOrder.end(), 0);
    // Stable, so bones of equal z are drawn in the order they were read, a parent below its
    // children.
    std::ranges::stable_sort(drawOrder, {}, [&](size_t bone) { return bones[bone].z; });

    for (const Markup& element : rig.children) {
        if (element.tag == "skin") {
            // Two skins of one name are merged into one list, whereas for animations `emplace`
            // keeps the first.
            Skin& skin = skins[element.Text("name")];
            for (const Markup& slot : element.children)
                skin.emplace_back(BoneOf(slot), SpriteOrNone({slot, library}, slot.Text("sprite")));
        } else if (element.tag == "animation") {
            Animation animation{element.Text("name"), element.Number("length")};
            // `Rig::Update` takes the time modulo the length, which a length of zero would turn
            // into NaN.
            if (animation.length <= 0)
                throw element.Fault("length should be above 0");
            for (const Markup& track : element.children)
                animation.tracks.push_back(ReadTrack(track, library));
            animations.emplace(element.Text("name"), std::move(animation));
        } else if (element.tag != "bone")
            throw element.Fault("expected a bone, a skin or an animation");
    }
}

void RigData::ReadBone(const Markup& bone, std::optional<size_t> parent, Library& library)
{
    // Taken before the bone is added, as that is where it will land; its children, read
    // afterwards, store it as their parent. This keeps parents ahead of children.
    const size_t index = bones.size();
    bones.push_back({bone.Text("name", ""),
                     parent,
                     bone.Int("z", 0),
                     {bone.Pair("pos", Vec2{0}), bone.Number("rotation", 0), bone.Pair("scale", Vec2{1}),
                      bone.Number("alpha", 1), SpriteOrNone({bone, library}, bone.Text("sprite", "none"))}});
    bone.ExpectAllRead();
    for (const Markup& child : bone.children)
        ReadBone(child, index, library);
}

RigData::Track RigData::ReadTrack(const Markup& track, Library& library) const
{
    using enum Track::Kind;
    static const std::map<std::string, Track::Kind> Kinds{
        {"move", Move}, {"rotate", Rotate}, {"scale", Scale}, {"alpha", Alpha}, {"sprite", Sprite}};
    const auto kind = Kinds.find(track.tag);
    if (kind == Kinds.end())
        throw track.Fault("no such kind of track");

    // Throws with the track's own element, so the error points at the faulty text.
    const auto number = [&](std::string_view text) {
        if (const auto value = ParseNumber<float>(text))
            return *value;
        throw track.Fault(fmt::format("'{}' is not a number", text));
    };
    Track result{kind->second, BoneOf(track), track.Choice<bool>("ease", {{"smooth", false}, {"linear", true}})};
    for (const auto word : SplitWords(track.text)) {
        const auto halves = Split(word, ':');
        if (halves.size() != 2)
            throw track.Fault(fmt::format("'{}' should be time:value", word));
        const auto values = Split(halves[1], ',');
        Key& key = result.keys.emplace_back(Key{number(halves[0])});
        if (result.kind == Sprite)
            key.sprite = SpriteOrNone({track, library}, halves[1]);
        else
            key.value = {number(values.front()), number(values.back())};
    }
    // `Apply` searches by halves and reads a key without asking whether there is one, so it
    // depends on both conditions. Equal times pass, and make a sudden jump.
    if (result.keys.empty() || !std::ranges::is_sorted(result.keys, {}, &Key::time))
        throw track.Fault("expected keys in order of time");
    return result;
}

size_t RigData::BoneOf(const Markup& element) const
{
    // The first match wins where bones share a name.
    const auto found = std::ranges::find(bones, element.Text("bone"), &Bone::name);
    if (found == bones.end())
        throw element.Fault(fmt::format("no bone is named '{}'", element.Text("bone")));
    return static_cast<size_t>(found - bones.begin());
}

void RigData::Track::Apply(float time, Pose& pose) const
{
    // Finds the first key later than `time`. Before the first key that key's value holds, and
    // after the last the last one's does.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& last = next == keys.begin() ? *next : *(next - 1);
    Vec2 value = last.value;
    if (next != keys.begin() && next != keys.end()) {
        // Never divides by zero, as `next` is later than `time` and `last` is not. Keys at 1 and 3
        // give 0.25 at time 1.5.
        const float t = (time - last.time) / (next->time - last.time);
        value = glm::mix(last.value, next->value, Eased(linear ? Ease::Linear : Ease::InOutSine, t));
    }

    // Movement, rotation and scale are relative to the rest pose; alpha and sprite replace it.
    // Sprites don't blend but switch at their key.
    switch (kind) {
    case Kind::Move: pose.position += value; break;
    case Kind::Rotate: pose.rotation += value.x; break;
    case Kind::Scale: pose.scale *= value; break;
    case Kind::Alpha: pose.alpha = value.x; break;
    case Kind::Sprite: pose.sprite = last.sprite; break;
    }
}

} // namespace Engine
