// An animated figure of sprite bones. It is posed only when it is drawn.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/RigData.h"

#include <deque>

namespace Engine {

class Rig : public Node {
public:
    explicit Rig(const Blueprint& blueprint);

    /// Replaces what is playing and what is queued. One that doesn't loop holds its last pose.
    void SetAnimation(std::string_view animation, bool loop);
    /// Plays when the animation before it has completed, or reached the end of a loop.
    void AddAnimation(std::string_view animation, bool loop);
    /// Plays once, as a job of `owner` that ends when the animation completes or is replaced.
    Job PlayOnce(const Owner& owner, std::string_view animation, std::function<void()> onComplete = {});
    void SetSkin(std::string_view skinName);

    std::string_view AnimationName() const;

    Rect Bounds() const override;
    void Draw(const Brush& brush) const override;

private:
    struct Entry {
        const RigData::Animation* animation = nullptr;
        bool loop = false;
    };

    void Update(float elapseSeconds) override;
    void Begin(Entry entry);
    const RigData::Animation& AnimationNamed(std::string_view animation) const;
    static Routine AwaitCompletion(Handle<Rig> rig, std::function<void()> onComplete);

    const RigData& data;
    const RigData::Skin* skin = nullptr;
    Entry current;
    std::deque<Entry> queue;
    float time = 0;
    int started = 0;   ///< counts the animations begun
    int completed = 0; ///< the number of the last one that reached its end

    mutable std::vector<RigData::Pose> poses;
    mutable std::vector<Transform> transforms;
};

} // namespace Engine
