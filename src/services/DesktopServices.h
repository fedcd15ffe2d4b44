// The desktop's analytics and notifications: lines of JSON in the save folder, which go nowhere else.
#pragma once

#include "engine/core/Clock.h"
#include "services/Platform.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace Pellfold {

/// A file that reaches this size is renamed to NAME.old, over the one before, and a new one begins.
inline constexpr uintmax_t MostLogBytes = 512 * 1024;

/// Fills in the analytics and notification services that the platform lacks. Their lines wait in memory for as long as
/// `mayWrite` says no, as it does while the game's start hasn't decided, when nothing in the save folder may change.
Platform WithDesktopServices(
    Platform platform, const std::filesystem::path& saveFolder, const Engine::Clock& clock,
    std::function<bool()> mayWrite = [] { return true; });

} // namespace Pellfold
