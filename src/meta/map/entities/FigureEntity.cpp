/*
 * Fades a figure in and draws an animation name by weight for its subclasses.
 */
#include "meta/map/entities/FigureEntity.h"

#include "engine/core/Random.h"
#include "engine/scene/Tweens.h"
#include "framework/Game.h"

namespace Lumbrook {
namespace {

constexpr float UnseenSeconds = 1;
constexpr float FadeSeconds = 1;

} // namespace

Job FigureEntity::Appear(const Owner& owner)
{
    rig.alpha = 0;
    return owner.Play(Tweens::Fade(rig, 1, FadeSeconds).With(Ease::Linear).After(UnseenSeconds));
}

const std::string& FigureEntity::Draw(const Names& names, std::span<const int> chances)
{
    // Chances match names by position, and at() throws if the drawn name is missing.
    return names.at(Game::Random().Weighted(chances));
}

} // namespace Lumbrook
