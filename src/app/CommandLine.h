// What the game and its tools share on their command lines: the option "--size WxH", and how a mistake is told.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

#include <CLI/App.hpp>

namespace Lumbrook {

/// `fallback` says what the size is without the option.
inline void AddSizeOption(CLI::App& command, std::function<void(glm::ivec2)> take, std::string_view fallback)
{
    const auto parse = [take = std::move(take)](const std::string& text) {
        constexpr int Smallest = 64;
        constexpr int Largest = 8192;
        const auto sides = Engine::Split(text, 'x');
        const glm::ivec2 size{Engine::ParseNumber<int>(sides.front()).value_or(0),
                              Engine::ParseNumber<int>(sides.back()).value_or(0)};
        if (sides.size() != 2 || size != glm::clamp(size, Smallest, Largest))
            throw CLI::ValidationError("--size", "expected a width and a height, such as 540x960");
        take(size);
    };
    command
        .add_option_function<std::string>("--size", parse,
                                          fmt::format("The size of the window (default: {})", fallback))
        ->type_name("WxH");
}

/// A line like any other that the game logs, and then the help.
inline void TellMistakes(CLI::App& command)
{
    command.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return fmt::format("lumbrook: {}\n{}", error.what(), app->help());
    });
}

} // namespace Lumbrook
