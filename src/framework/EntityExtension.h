// Every kind of entity with its class, type id, group and load priority, and the one way to show it.
#pragma once

#include "framework/Entity.h"
#include "framework/assets/AssetUtility.h"

namespace Lumbrook {

namespace EntityExtension {
int GenerateSerialId();
/// Shows nothing for a null record, or for a type id without a row.
void ShowEntity(EntityService::Factory factory, const char* group, int priority, std::shared_ptr<EntityData> data);
} // namespace EntityExtension

/// `ShowBox(record)` shows a BoxEntity, and `ShowBox.Make<BoxData>(…)` makes a record for it with a new id.
template <class Logic>
struct EntityKind {
    int typeId;
    const char* group;
    int priority = Constant::AssetPriority::EntityAsset;

    template <class Record, class... Args>
    std::shared_ptr<Record> Make(Args&&... args) const
    {
        return std::make_shared<Record>(EntityExtension::GenerateSerialId(), typeId, std::forward<Args>(args)...);
    }

    void operator()(std::shared_ptr<EntityData> data) const
    {
        EntityExtension::ShowEntity(Create, group, priority, std::move(data));
    }

    static std::unique_ptr<EntityLogic> Create(Mount mount) { return std::make_unique<Logic>(mount); }
};

// The home map.
inline constexpr EntityKind<class BoxEntity> ShowBox{1, "Box"};
inline constexpr EntityKind<class EffectMaxEntity> ShowEffectMax{2, "Effect"};
inline constexpr EntityKind<class PlayerEntity> ShowPlayer{3, "Player"};
inline constexpr EntityKind<class ElfEntity> ShowElf{4, "Player"};
inline constexpr EntityKind<class RoleBoyEntity> ShowBoy{28, "Player"};
inline constexpr EntityKind<class RoleSisterEntity> ShowSister{29, "Player"};
inline constexpr EntityKind<class StartAnimEntity> ShowStartAnim{30, "Player", 100};
inline constexpr EntityKind<class MagicRepairEntity> ShowMagicRepair{31, "Effect"};
inline constexpr EntityKind<class MapTaskEntity> ShowMapTask{22, "Task"};
inline constexpr EntityKind<class BoxTreasureEntity> ShowTreasure{23, "Box"};

// The board.
inline constexpr EntityKind<class SelectBGEntity> ShowSelectBG{7, "Pic"};
inline constexpr EntityKind<class PicLockedEntity> ShowPicLocked{10, "Pic"};
inline constexpr EntityKind<class EffectMergeEntity> ShowEffectMerge{13, "Effect"};

// Overlays of a piece.
inline constexpr EntityKind<class PicSpiderNetEntity> ShowSpiderNet{8, "Pic"};
inline constexpr EntityKind<class PicPaperBoxEntity> ShowPaperBox{9, "Pic"};
inline constexpr EntityKind<class PicBubbleEntity> ShowBubble{18, "Pic"};
inline constexpr EntityKind<class PicDoneTaskEntity> ShowDoneTask{12, "Pic"};
inline constexpr EntityKind<class PicDoneTaskDailyEntity> ShowDoneTaskDaily{24, "Pic"};
inline constexpr EntityKind<class PicDoneTaskTreasureEntity> ShowDoneTaskTreasure{25, "Pic"};
inline constexpr EntityKind<class PicTimerEntity> ShowPicTimer{11, "Pic"};
inline constexpr EntityKind<class PicProgressEntity> ShowPicProgress{27, "Pic"};
inline constexpr EntityKind<class EffectOutPutEntity> ShowEffectOutPut{15, "Effect"};
inline constexpr EntityKind<class EffectChestOpenEntity> ShowEffectChestOpen{20, "Effect"};

// Pieces, which share one template.
inline constexpr EntityKind<class TileNormalEntity> ShowNormalTile{100, "Item"};
inline constexpr EntityKind<class TileResBoxEntity> ShowResBoxTile{100, "Item"};
inline constexpr EntityKind<class TileRewardEntity> ShowRewardTile{100, "Item"};
inline constexpr EntityKind<class TileChestEntity> ShowChestTile{100, "Item"};
inline constexpr EntityKind<class TilePropEntity> ShowPropTile{100, "Item"};
inline constexpr EntityKind<class TileSpecialEntity> ShowSpecialTile{100, "Item"};

} // namespace Lumbrook
