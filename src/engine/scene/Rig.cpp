/*
 * Plays keyed animations on a set of bones. `SetAnimation` and the queue both go through `Begin`,
 * which numbers every start; `Update` moves the clock and records the number of the animation that
 * reached its end, and `AwaitCompletion` compares the two. `Draw` turns the clock into poses, then
 * into transforms, using the mutable vectors as scratch space.
 */
#include "engine/scene/Rig.h"

#include "engine/scene/Blueprint.h"
#include "engine/scene/Brush.h"

namespace Engine {

Rig::Rig(const Blueprint& blueprint)
    : Node(blueprint), data(blueprint.library.RigNamed(blueprint.markup.Text("rig"))), poses(data.bones.size()),
      transforms(data.bones.size())
{
    if (blueprint.markup.Has("skin"))
        SetSkin(blueprint.markup.Text("skin"));
    if (blueprint.markup.Has("play"))
        SetAnimation(blueprint.markup.Text("play"), true);
    EnableUpdates();
}

void Rig::SetAnimation(std::string_view animation, bool loop)
{
    queue.clear();
    Begin({&AnimationNamed(animation), loop});
}

void Rig::AddAnimation(std::string_view animation, bool loop)
{
    // An animation that has finished without looping is still current, so the new one is queued
    // and begins at the next `Update`.
    if (current.animation)
        queue.push_back({&AnimationNamed(animation), loop});
    else
        SetAnimation(animation, loop);
}

Job Rig::PlayOnce(const Owner& owner, std::string_view animation, std::function<void()> onComplete)
{
    SetAnimation(animation, false);
    return owner.Start(AwaitCompletion(this, std::move(onComplete)));
}

Routine Rig::AwaitCompletion(Handle<Rig> rig, std::function<void()> onComplete)
{
    // The number tells this playing from a later one of the same animation. The handle is tested
    // again after each wait, because the rig may be gone by then.
    const int number = rig->started;
    while (rig && rig->started == number && rig->completed != number)
        co_await NextFrame{};
    // A queued animation may have begun in the same `Update` and raised `started`, but `completed`
    // still holds this number, so the callback runs. After a replacement it doesn't.
    if (rig && rig->completed == number && onComplete)
        onComplete();
}

void Rig::SetSkin(std::string_view skinName)
{
    const auto found = data.skins.find(skinName);
    if (found == data.skins.end())
        throw Error("{}: no skin is named '{}'", data.where, skinName);
    skin = &found->second;
}

std::string_view Rig::AnimationName() const
{
    return current.animation ? current.animation->name : std::string_view{};
}

const RigData::Animation& Rig::AnimationNamed(std::string_view animation) const
{
    const auto found = data.animations.find(animation);
    if (found == data.animations.end())
        throw Error("{}: no animation is named '{}'", data.where, animation);
    return found->second;
}

void Rig::Begin(Entry entry)
{
    current = entry;
    time = 0;
    ++started;
}

void Rig::Update(float elapseSeconds)
{
    time += elapseSeconds;
    if (!current.animation || time < current.animation->length)
        return;
    // Must come before `Begin`, which raises `started`. A looping animation completes at the end
    // of every round, which is what lets the queue move on.
    completed = started;
    // A loop of length 2 at time 2.25 goes on from 0.25, while one that doesn't loop stays at its
    // length. A queued animation starts from 0 either way.
    time = current.loop ? std::fmod(time, current.animation->length) : current.animation->length;
    if (!queue.empty()) {
        Begin(queue.front());
        queue.pop_front();
    }
}

Rect Rig::Bounds() const
{
    // Generous: the bones are culled one by one as they are drawn.
    constexpr float Reach = 1000;
    return {Vec2{-Reach}, Vec2{Reach}};
}

void Rig::Draw(const Brush& brush) const
{
    // Each drawing starts from rest because move, rotate and scale tracks build on the pose and
    // would otherwise pile up. The skin goes next, so that a sprite track can override it.
    for (size_t i = 0; i < poses.size(); ++i)
        poses[i] = data.bones[i].rest;
    if (skin)
        for (const auto& [bone, sprite] : *skin)
            poses[bone].sprite = sprite;
    if (current.animation)
        for (const auto& track : current.animation->tracks)
            track.Apply(time, poses[track.bone]);

    // Parents come before their children in `bones`, so the parent's transform and alpha are
    // already final here. Two nested bones of alpha 0.5 show the inner one at 0.25.
    for (size_t i = 0; i < poses.size(); ++i) {
        transforms[i] = Transform::Of(poses[i].position, poses[i].rotation, poses[i].scale);
        if (const auto parentBone = data.bones[i].parent) {
            transforms[i] = transforms[*parentBone] * transforms[i];
            poses[i].alpha *= poses[*parentBone].alpha;
        }
    }

    const Brush canvas = brush.InInterfaceUnits();
    for (const size_t i : data.drawOrder)
        if (poses[i].sprite)
            canvas.Within(transforms[i]).Stamp(*poses[i].sprite, Color{}.Faded(poses[i].alpha));
}

} // namespace Engine
