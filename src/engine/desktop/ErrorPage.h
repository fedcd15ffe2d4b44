// The page that tells why the program has to stop, drawn in its own window with its own font.
#pragma once

#include "engine/scene/Rasterizer.h"

#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

struct ErrorPage {
    enum class Style { Heading, Body, Details };
    struct Block {
        Style style;
        std::string text;
    };

    Font font;
    std::vector<Block> blocks; ///< from the top down
    std::string button;
};

/// Shows the page until the player closes the window or presses its button. For Display, which owns the window.
void ShowErrorPage(const ErrorPage& page, SDL_Window& window, SDL_Renderer& renderer);

} // namespace Engine
