/*
 * Defines nodes that animate their parent or their own children, and registers them by name so
 * that templates can create them. They share a base that switches on updates, and take their
 * settings from the blueprint through member initialisers. Update does the work over time, while
 * OnEnable resets a timer or acts once on showing. Those that reach through Parent() rely on being
 * attached to a node of the right kind. A separate helper fits a camera to the screen's width.
 */
#include "framework/Behaviours.h"

#include "engine/core/Random.h"
#include "engine/runtime/TemplateService.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"
#include "framework/Game.h"

namespace Pellfold {
namespace {

class Behaviour : public Node {
public:
    explicit Behaviour(const Blueprint& blueprint) : Node(blueprint) { EnableUpdates(); }
};

/// Hides its parent some time after each showing.
class DelayDisactive final : public Behaviour {
    using Behaviour::Behaviour;

    void OnEnable() override { clock = 0; }
    void Update(float elapseSeconds) override
    {
        // The clock restarts on enabling and after firing, so the delay counts from each showing:
        // with a Delay of 2 and steps of 0.5 seconds, the fourth update hides the parent.
        if ((clock += elapseSeconds) < Delay)
            return;
        clock = 0;
        Parent()->SetActive(false);
    }

    float Delay = Source().Number("Delay");
    float clock = 0;
};

/// Bobs its parent up and down, by a step each frame.
class FloatingEffect final : public Behaviour {
    using Behaviour::Behaviour;

    void Update(float) override
    {
        // The height is taken at the first update and kept as the centre of the motion, so a
        // vertical move of the parent after that is overwritten.
        if (!restY)
            restY = Parent()->position.y;
        // The step is per frame, not per second: at 0.03 a full cycle takes about 209 frames. The
        // wrap keeps the angle small, where a float is still precise.
        angle = std::fmod(angle + perRadian, 2 * Pi);
        Parent()->position.y = *restY + std::cos(angle) * radius;
    }

    float perRadian = Source().Number("perRadian", 0.03f);
    float radius = Source().Number("radius", 0.8f);
    std::optional<float> restY;
    float angle = 0;
};

/// Now and then shows one of its own children for a while.
class RandomShowUtility final : public Behaviour {
    using Behaviour::Behaviour;

    // Starts a new pause with every child hidden. Update calls this as well, to end a showing.
    void OnEnable() override
    {
        for (const auto& child : Children())
            child->SetActive(false);
        wait = Game::Random().Range(MinTime, MaxTime);
        shown = nullptr;
    }
    void Update(float elapseSeconds) override
    {
        // `wait` times both the pause and the showing; whether `shown` is set tells which of the
        // two has just run out.
        if ((wait -= elapseSeconds) > 0 || Children().empty())
            return;
        if (shown)
            return OnEnable();
        shown = Game::Random().Pick(Children()).get();
        shown->SetActive(true);
        wait = ShowTime;
    }

    float MinTime = Source().Number("MinTime", 30);
    float MaxTime = Source().Number("MaxTime", 60);
    float ShowTime = Source().Number("ShowTime", 30);
    float wait = 0;
    Node* shown = nullptr;
};

/// Turns its parent. The scene is flat, so only the z of the axis has any effect.
class RotationUtility final : public Behaviour {
    using Behaviour::Behaviour;

    void Update(float elapseSeconds) override
    {
        // Wrapping keeps the angle within one turn: 350 plus a step of 20 gives 10.
        Parent()->rotation = std::fmod(Parent()->rotation + Axis.z * Speed * elapseSeconds, 360.f);
    }

    float Speed = Source().Number("Speed", 100);
    Vec3 Axis = Source().Triple("Axis", Vec3{0});
};

/// Flips its parent's picture through a list of sprites.
class UIFrameAnimation final : public Behaviour {
public:
    explicit UIFrameAnimation(const Blueprint& blueprint) : Behaviour(blueprint)
    {
        for (const std::string& sprite : Source().Words("Sprites"))
            Sprites.push_back(&blueprint.SpriteNamed(sprite));
    }

    void Play() { playing = true; }
    void Reinit()
    {
        index = 0;
        playing = false;
    }

private:
    void Update(float elapseSeconds) override
    {
        if (Sprites.empty())
            return;
        // Frame is a rate, so 10 gives each sprite 0.1 seconds. An update advances by one sprite
        // at most and leaves the surplus time on the clock.
        if (playing && (clock += elapseSeconds) >= 1 / Frame) {
            clock -= 1 / Frame;
            // Without Loop the last sprite stays: of 3 sprites, index 2 stops the playback and
            // remains 2, whereas with Loop it wraps to 0.
            playing = Loop || index + 1 < Sprites.size();
            index = playing ? (index + 1) % Sprites.size() : index;
        }
        // Set on every update, playing or not, which is how Reinit gets the first sprite back on
        // screen. The cast throws if the parent is not a Picture.
        dynamic_cast<Picture&>(*Parent()).sprite = Sprites[index];
    }

    std::vector<const Sprite*> Sprites;
    float Frame = Source().Number("Frame");
    bool Loop = Source().Flag("Loop");
    bool playing = Source().Flag("StartOnAwake");
    size_t index = 0;
    float clock = 0;
};

/// Gives its parent image the size of its sprite.
class UISetNativeSize final : public Behaviour {
    using Behaviour::Behaviour;

    void OnEnable() override { dynamic_cast<Image&>(*Parent()).SetNativeSize(); }
};

} // namespace

void RegisterBehaviours(TemplateService& templates)
{
    templates.Register<DelayDisactive>("DelayDisactive");
    templates.Register<FloatingEffect>("FloatingEffect");
    templates.Register<RandomShowUtility>("RandomShowUtility");
    templates.Register<RotationUtility>("RotationUtility");
    templates.Register<UIFrameAnimation>("UIFrameAnimation");
    templates.Register<UISetNativeSize>("UISetNativeSize");
}

void CameraUtility::FixedWidth(Camera& camera, float size)
{
    const Vec2 screen = The<Stage>().ScreenSize();
    // The orthographic size is half the visible height. For a size of 10 on a 1080 by 1920 screen
    // the ratio is 0.5625, so it becomes 5 / 0.5625, about 8.89.
    camera.orthographicSize = size * 0.5f / (screen.x / screen.y);
}

} // namespace Pellfold
