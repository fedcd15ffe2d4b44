// Deals and pays the main, daily and treasure orders of the main board, and keeps their saved record.
#pragma once

#include "board/orders/TaskDaily.h"
#include "board/orders/TaskNormal.h"
#include "board/orders/TaskTreasure.h"

#include <memory>

namespace Lumbrook {

class BoardTaskMain {
public:
    /// Builds the orders anew from the saved record, so that none from before is open any longer.
    void InitTask();

    const std::vector<std::shared_ptr<TaskNormal>>& Normals() const { return normals; }
    bool IsOpen(const TaskNormal& order) const;
    void DoneTask(const TaskNormal& order);
    /// Replaces an order by its follow-ups.
    void NextTask(const TaskNormal& order);
    void SaveNormals() const;

    /// None once its deadline has come.
    const std::shared_ptr<TaskDaily>& GetTaskDaily();
    void RemoveDaily();
    void DoneDaily();

    const std::shared_ptr<TaskTreasure>& GetTaskTreasure() const { return treasure; }
    void DoneTreasure();

private:
    void AddTask(int id);
    void InitDaily();
    void AddDailyTask();
    void InitTreasure();
    void FirstTreasureTask();
    void AddTreasureTask(const DRTaskTreasure* row);

    std::vector<std::shared_ptr<TaskNormal>> normals;
    std::shared_ptr<TaskDaily> daily;
    std::shared_ptr<TaskTreasure> treasure;
    int dailyCreateNum = 10; ///< main orders to deliver before the next daily order
    int preDailyId = 0;      ///< the row that the next daily order may not repeat
};

} // namespace Lumbrook
