// The board of the current activity.
#pragma once

#include "board/BoardManager.h"

namespace Lumbrook {

class BoardActivityManager : public BoardManager {
public:
    void OpenMap(GameMode mode) override;
    void CloseMap() override;
    bool IsGameTaskNeed(int itemId) override;

private:
    SavedRecords Saved() const override;
    const char* Layout() const override;
};

} // namespace Lumbrook
