// The outside world, which is passed in so that the same game runs in a window or in a simulation.
#pragma once

#include "engine/runtime/Localization.h"

#include <filesystem>

namespace Engine {

class AudioDevice;
class Clock;
class Random;

struct Surroundings {
    Clock& clock;
    Random& random;
    AudioDevice& audio;
    std::filesystem::path assetFolder;
    std::filesystem::path saveFolder;
    Language systemLanguage = Language::English;
};

} // namespace Engine
