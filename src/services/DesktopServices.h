// The desktop's analytics and notifications: lines of JSON in the save folder, which go nowhere else.
#pragma once

#include "engine/core/Clock.h"
#include "services/Platform.h"

#include <cstdint>
#include <filesystem>

namespace Pellfold {

/// A file that reaches this size is renamed to NAME.old, over the one before, and a new one begins.
inline constexpr uintmax_t MostLogBytes = 512 * 1024;

/// Fills in the analytics and notification services that the platform lacks.
Platform WithDesktopServices(Platform platform, const std::filesystem::path& saveFolder, const Engine::Clock& clock);

} // namespace Pellfold
