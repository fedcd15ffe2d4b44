// A special box, which eats the items that it needs and then produces for energy until it is empty again.
#pragma once

#include "board/pieces/TileSpecialData.h"
#include "board/views/TileEntity.h"

namespace Lumbrook {

class TileSpecialEntity : public TileEntity {
public:
    using TileEntity::TileEntity;

    TileSpecialData& SpecialData() const { return static_cast<TileSpecialData&>(TileData()); }
    /// It is waiting to be fed.
    bool ShowNeed() const { return TileData().SaveNum() <= 0; }

    /// False if it won't take the item.
    bool AddNeed(int itemId);
    void Click() override;

private:
    void StartWorking() override { ShowPhase(); }
    void OnAttached(EntityLogic&) override { ShowProgress(); }

    void GetOneRes(BoardTile& target);
    void ShowPhase();
    void ShowProgress() const;

    OverlaySlot outPutEntity, progressEntity;
};

} // namespace Lumbrook
