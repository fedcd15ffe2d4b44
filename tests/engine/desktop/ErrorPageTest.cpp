#include "engine/desktop/ErrorPage.h"

#include <SDL.h>
#include <gmock/gmock.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
/// The window system's libraries keep caches until the process ends, and are unloaded before the leak check could name
/// them.
using GraphicsDriverCaches = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] GraphicsDriverCaches { };
#endif

/// The page as it is first drawn, offscreen by the software renderer: its pixels as 0xRRGGBB.
std::vector<uint32_t> DrawnOnce(const ErrorPage& page, glm::ivec2 size)
{
    const GraphicsDriverCaches unchecked;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::vector<uint32_t> pixels(static_cast<size_t>(size.x) * size.y);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ADD_FAILURE() << SDL_GetError();
        return pixels;
    }
    SDL_Window* window = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer) {
        SDL_Event quit{.type = SDL_QUIT}; // waiting once the page is drawn
        SDL_PushEvent(&quit);
        ShowErrorPage(page, *window, *renderer);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), size.x * 4);
        SDL_DestroyRenderer(renderer);
    } else {
        ADD_FAILURE() << SDL_GetError();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    for (uint32_t& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

TEST(ErrorPageTest, APageWithoutWordsStillShowsItsPaperAndButton)
{
    constexpr uint32_t Paper = 0xFBECCB, Green = 0x6CBF3F;
    using enum ErrorPage::Style;
    for (const auto& [what, page] :
         {std::pair{"no blocks", ErrorPage{}},
          {"empty blocks", ErrorPage{.blocks = {{Heading, ""}, {Body, ""}, {Details, ""}}}}}) {
        SCOPED_TRACE(what);
        const auto pixels = DrawnOnce(page, {540, 960});
        EXPECT_GT(std::ranges::count(pixels, Paper), 10000);
        EXPECT_GT(std::ranges::count(pixels, Green), 1000);
    }
}

} // namespace
} // namespace Engine
