// How a button shows a rewarded ad.
#pragma once

#include "framework/Enums.h"

#include <functional>

namespace Lumbrook::AdsExtension {

/// Returns false, with a tip, when no ad is ready. `done` is called once at most: perhaps before this returns, perhaps
/// after the caller has closed. So it grants the reward by itself, and reaches its form only through a Handle.
bool ShowAds(AdsPosition placement, std::function<void(bool ok)> done);

} // namespace Lumbrook::AdsExtension
