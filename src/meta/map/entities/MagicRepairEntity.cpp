/*
 * Keeps an enlarged rig hidden and shows it only while one numbered repair animation plays.
 */
#include "meta/map/entities/MagicRepairEntity.h"

namespace Lumbrook {
namespace {

constexpr float Scale = 1.5f;

} // namespace

void MagicRepairEntity::OnShow(const Argument& userData)
{
    Entity::OnShow(userData);
    Root().scale = Vec2{Scale};
    SetActive(false);
}

void MagicRepairEntity::PlayRepairAnim(int number)
{
    // Number 1 picks entry 0; anything outside the list is ignored.
    if (number < 1 || number > std::ssize(magicRepairNameList))
        return;
    SetActive(true);
    rig.PlayOnce(*this, magicRepairNameList[number - 1], [this] { SetActive(false); });
}

} // namespace Lumbrook
