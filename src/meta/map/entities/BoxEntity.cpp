/*
 * Shows one picture, attached to the marker of its task, and can later let it drift off.
 */
#include "meta/map/entities/BoxEntity.h"

#include "engine/scene/Tweens.h"
#include "framework/Game.h"
#include "framework/assets/ArtComponent.h"

namespace Lumbrook {
namespace {

constexpr float FadeSeconds = 2;
constexpr Vec2 FadeRise{0, 2};

} // namespace

void BoxEntity::OnShow(const Argument& userData)
{
    Entity::OnShow(userData);
    const auto& data = Data<BoxData>();
    // Without a name, the picture keeps the sprite it has.
    if (!data.ImageName.empty())
        picture.sprite = ArtExtension::GetMainSprite(data.ImageName);
    picture.order = data.ImageName.find("DenseFog") != std::string::npos ? 1 : 0;
    if (data.TaskId > 0)
        Game::Entity().AttachEntity(*this, data.TaskId);
}

void BoxEntity::FadeAway()
{
    Play(Tweens::Fade(Root(), 0, FadeSeconds));
    // Both tweens last equally long, so hiding at the end of the move doesn't cut the fade short.
    Play(Tweens::Move(Root(), Vec2(Root().position) + FadeRise, FadeSeconds).Then([this] { Hide(); }));
}

} // namespace Lumbrook
