// The option "--size WxH", which the game and its tools share.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

#include <CLI/App.hpp>

namespace Lumbrook {

inline void AddSizeOption(CLI::App& command, std::function<void(glm::ivec2)> take)
{
    const auto parse = [take = std::move(take)](const std::string& text) {
        constexpr int Smallest = 64;
        constexpr int Largest = 8192;
        const auto sides = Engine::Split(text, 'x');
        // What isn't a number counts as 0, which the range below refuses.
        const glm::ivec2 size{Engine::ParseNumber<int>(sides.front()).value_or(0),
                              Engine::ParseNumber<int>(sides.back()).value_or(0)};
        // Clamping leaves a size as it is only if both sides are from 64 to 8192: 10000x960
        // becomes 8192x960 and is refused. A lone "540" would pass as 540x540, so the sides are
        // counted too.
        if (sides.size() != 2 || size != glm::clamp(size, Smallest, Largest))
            throw CLI::ValidationError("--size", "expected a width and a height, such as 540x960");
        take(size);
    };
    command.add_option_function<std::string>("--size", parse, "The size of the window")->type_name("WxH");
}

} // namespace Lumbrook
