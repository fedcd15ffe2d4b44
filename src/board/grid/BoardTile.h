// One cell of the board.
#pragma once

#include "board/pieces/TileData.h"

namespace Lumbrook {

struct BoardTile {
    int Row = 0;
    int Col = 0;
    Vec3 Pos{0};
    bool Locked = false; ///< a locked cell holds no piece
    std::shared_ptr<Lumbrook::TileData> TileData;
    int QueueIndex = 0; ///< the last search that came through

    bool IsEmpty() const { return !Locked && !TileData; }
    bool SpiderNet() const { return TileData && TileData->CheckerType() == CheckerType::SpiderNet; }
    bool PaperBox() const { return TileData && TileData->CheckerType() == CheckerType::PaperBox; }

    /// Takes a piece, or none, and tells it where it is.
    void SetBox(std::shared_ptr<Lumbrook::TileData> record)
    {
        TileData = std::move(record);
        if (TileData)
            TileData->SetRC(Row, Col);
    }
};

} // namespace Lumbrook
