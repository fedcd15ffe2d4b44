// One timed offer of a gift pack. It is a plain value: a view may keep its copy after the offer has gone.
#pragma once

#include "data/RewardRows.h"
#include "framework/ItemCount.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumbrook {

class ShopGift {
public:
    ShopGift(const DRGift& row, int64_t endTime) : table(&row), giftTime(endTime) { }

    int Id() const { return table->Id; }
    const DRGift& Table() const { return *table; }
    int GiftType() const { return table->Type; }
    const std::string& Name() const { return table->Name; }
    const std::string& ImageIcon() const { return table->Iamge; }
    const std::string& ProductId() const { return table->ProductId; }
    std::vector<ItemCount> Rewards() const { return table->Rewards(); }

    int64_t LeftTime() const;
    bool IsTimeOut() const { return LeftTime() == 0; }

private:
    const DRGift* table;
    int64_t giftTime;
};

} // namespace Lumbrook
