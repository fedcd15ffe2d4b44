#include "board/orders/TaskActivity.h"

#include "data/TaskRows.h"
#include "framework/Shorthands.h"

#include <algorithm>
#include <array>

namespace Lumbrook {
namespace {

constexpr int PrizeChain = 70000;
/// The level of the prize, by the sum of the rows' CashNum.
constexpr std::array RewardLevel{0, 1, 2, 2, 3, 3, 3, 4, 4, 4};

} // namespace

TaskActivity::TaskActivity(ActivityTaskAttr attr) : Order({}), taskAttr(std::move(attr))
{
    int cash = 0;
    for (const int id : taskAttr.Items) {
        if (const DRTaskActivity* row = Table<DRTaskActivity>().Find(id)) {
            Items.push_back({row->Item, 1});
            score += row->Exp;
            cash += row->CashNum;
        }
    }
    reward = PrizeChain + RewardLevel[std::clamp(cash, 0, static_cast<int>(RewardLevel.size()) - 1)];
}

} // namespace Lumbrook
