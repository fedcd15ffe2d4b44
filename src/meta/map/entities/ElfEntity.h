// The fairy, sealed in a crystal until the first companion joins, and from then on never far from the heroine.
#pragma once

#include "meta/map/entities/FigureEntity.h"

namespace Lumbrook {

class MainSceneManager;

struct ElfData : EntityData {
    ElfData(int id, int typeId, const MainSceneManager& scene) : EntityData(id, typeId), SceneManager(scene) { }

    const MainSceneManager& SceneManager;
};

class ElfEntity : public FigureEntity {
public:
    using FigureEntity::FigureEntity;

    void UnlockPet();
    /// She answers a tap only when she has nothing else to do.
    void Click();

private:
    void OnShow(const Argument& userData) override;
    Routine Wander();
    Job FlyTo(Vec3 target);
    bool IsIdle() const;
    Vec3 PlayerPos() const;

    Names clickAnimationNameList = anim.Words("clickAnimationNameList");
    /// Down to the left and to the right, then up to the left and to the right.
    Names flyAnimationNameList = anim.Words("flyAnimationNameList");
    bool isLock = true;
};

namespace LogicHelper {
/// One to two units from the position along each axis, at the height at which the fairy flies.
Vec3 GetRandomElfPosition(Vec3 position);
} // namespace LogicHelper

} // namespace Lumbrook
