// The main board, with the bag and the orders that pay for the story.
#pragma once

#include "board/BoardManager.h"
#include "board/orders/BoardTaskMain.h"

namespace Lumbrook {

class BoardMainManager : public BoardManager {
public:
    void OpenMap(GameMode mode) override;

    static const InventoryData& GetInventoryData();
    bool AddToBag(const CheckerItemAttr& entry) override;
    /// Takes out that entry of the bag, or for a copy the first that is equal to it.
    void RemoveFormBag(const CheckerItemAttr& entry) override;
    /// Opens one more slot, which the caller has charged for.
    static void BuyInventory();

    // The orders: orders/BoardMainOrders.cpp.
    const std::vector<std::shared_ptr<TaskNormal>>& AllNormals() const { return task.Normals(); }
    bool IsTaskOpen(const TaskNormal& order) const { return task.IsOpen(order); }
    const std::shared_ptr<TaskDaily>& GetTaskDaily() { return task.GetTaskDaily(); }
    const std::shared_ptr<TaskTreasure>& GetTaskTreasure() const { return task.GetTaskTreasure(); }

    // Each delivers an order that is still open and ready, and refuses any other.
    bool DoneTask(const TaskNormal& order, NeedImages images);
    bool DoneDaily(const TaskDaily& order, NeedImages images);
    bool DoneTreasure(const TaskTreasure& order, NeedImages images);

    /// Dismisses a main order. StartNewTask ends its wait and deals its follow-ups.
    void RemoveTask(TaskNormal& order);
    void StartNewTask(const TaskNormal& order);
    void RemoveDaily();

    bool IsGameTaskNeed(int itemId) override;
    bool IsDailyTaskNeed(int itemId) override;
    bool IsTreasureTaskNeed(int itemId) override;

private:
    SavedRecords Saved() const override;
    const char* Layout() const override;

    BoardTaskMain task;
};

} // namespace Lumbrook
