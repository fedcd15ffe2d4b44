// What the desktop knows about the player, and its loudspeakers.
#pragma once

#include "engine/runtime/AudioDevice.h"
#include "engine/runtime/Localization.h"

#include <filesystem>
#include <memory>

namespace Engine::Desktop {

/// The silent device, on a machine without sound.
std::unique_ptr<AudioDevice> OpenAudio();

Language SystemLanguage();
std::filesystem::path ExecutableFolder();
/// The program's own folder among the user's data.
std::filesystem::path DataFolder(const char* program);

} // namespace Engine::Desktop
