#include "board/overlays/Overlays.h"

#include "board/overlays/OverlaySlot.h"
#include "engine/scene/Tweens.h"

namespace Lumbrook {

void PicShowEntity::OnShow(const Argument& userData)
{
    Entity::OnShow(userData);
    Game::Entity().AttachEntity(*this, Data<PicShowData>().ParentId);
}

void PicBubbleEntity::OnShow(const Argument& userData)
{
    constexpr float WobbleTime = 2;
    // Started first: if the piece has gone, attaching hides the bubble and stops them.
    Play(Tweens::PunchPosition(Root(), {0, 0.05f}, WobbleTime, 1).Loop());
    Play(Tweens::PunchScale(Root(), -0.03f, WobbleTime, 1).Loop());
    PicShowEntity::OnShow(userData);
}

void SelectBGEntity::OnShow(const Argument& userData)
{
    Entity::OnShow(userData);
    Play(Tweens::PunchScale(Root(), 0.03f, 1, 0).Loop());
}

} // namespace Lumbrook
