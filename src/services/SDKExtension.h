// How a button buys a product for real money.
#pragma once

#include "services/Platform.h"

#include <string>

namespace Lumbrook::SDKExtension {

/// Covers the screen with the wait overlay until the result comes. `done(productId, ok)` is called once at most,
/// perhaps long after the caller has closed. So it grants the reward by itself, before it returns, and reaches its
/// form only through a Handle.
void Buy(const std::string& productId, Pellfold::ResultCallback done);

} // namespace Lumbrook::SDKExtension
