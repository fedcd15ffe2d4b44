/*
 * Throws up to Num icons out of one point and closes once the slowest of them has landed. OnOpen
 * keeps a copy of the arguments, since the Fly routines and OnClose read them after it has
 * returned. Each icon runs its own Fly, and OnClose runs the end action unless the game is
 * shutting down.
 */
#include "forms/rewards/GoldEffectForm.h"

#include "engine/core/Random.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Tweens.h"
#include "framework/Game.h"
#include "framework/assets/SoundExtension.h"

namespace Lumbrook {
namespace {

constexpr float BurstSeconds = 0.2f;
constexpr float LongestPause = 0.1f;
constexpr float FlightSeconds = 1;

} // namespace

void GoldEffectForm::OnOpen(const Argument& userData)
{
    EffectForm::OnOpen(userData);
    args = userData.As<GoldEffectArgs>();
    const Vec3 start = args.isWorld ? Game::MainCamera().WorldToInterfacePoint(args.Position) : args.Position;
    SoundExtension::PlayUISound(args.Sound);

    // The children are a fixed stock of icons: those beyond Num are hidden, and a Num above their
    // count flies just the ones there are.
    for (int index = 0; const auto& icon : Images.Children()) {
        icon->SetActive(index++ < args.Num);
        if (icon->Active())
            Start(Fly(dynamic_cast<Image&>(*icon), start));
    }
    // The longest flight takes 0.2 + 0.1 + 1 = 1.3 seconds, so no icon is still on its way by
    // then.
    Delay(BurstSeconds + LongestPause + FlightSeconds, [this] { Close(); });
}

void GoldEffectForm::OnClose(bool isShutdown)
{
    // Here rather than on arrival, so that a flight that is cut short still has its effect.
    if (const auto endAction = std::exchange(args.EndAction, nullptr); endAction && !isShutdown)
        endAction();
}

Routine GoldEffectForm::Fly(Image& icon, Vec3 start)
{
    Random& random = Game::Random();
    icon.Show(args.ShowSprite);
    icon.SetWorldPosition(start);

    // With Up, a start at y = 2 and a draw of 0.7 scatter the icon to 2.7, otherwise to 1.3.
    const float upward = args.Dir == GoldEffectDir::Up ? 1 : -1;
    const Vec3 scattered = start + Vec3{random.Range(-1.f, 1.f), upward * random.Range(0.5f, 1.f), 0};
    co_await Play(Tweens::MoveWorld(icon, scattered, BurstSeconds));

    const float side = random.Range(0, 2) == 0 ? 1 : -1;
    // The bend lies at least 0.5 to one side of the scattered point, which keeps the paths from
    // all running straight to the end.
    const Vec3 bend{scattered.x + side * random.Range(0.5f, 1.5f), scattered.y + random.Range(-0.5f, 1.f), 0};
    Tween flight = Tweens::Path(icon, {bend, args.EndPosition}, FlightSeconds).With(Ease::InQuad);
    co_await Play(std::move(flight).After(random.Range(0.f, LongestPause)));
    icon.SetActive(false);
}

} // namespace Lumbrook
