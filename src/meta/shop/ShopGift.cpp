/*
 * Counts an offer's remaining seconds down to zero, which IsTimeOut takes as expired.
 */
#include "meta/shop/ShopGift.h"

#include "framework/time/TimeUtility.h"

#include <algorithm>

namespace Lumbrook {

int64_t ShopGift::LeftTime() const
{
    return std::max<int64_t>(0, giftTime - TimeUtility::currentTimeSecs());
}

} // namespace Lumbrook
