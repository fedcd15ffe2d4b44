// Owning pointers to SDL's objects, and its errors as ours.
#pragma once

#include "engine/core/Error.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace Engine::Sdl {

struct Free {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Takes what an SDL function made, or throws why it made nothing.
template <class T>
Owned<T> Own(T* made, std::string_view what)
{
    if (!made)
        throw Error("{}: {}", what, SDL_GetError());
    return Owned<T>(made);
}

/// The layout of the GPU's own pixels on the desktop, so that nothing is converted on the way there.
inline constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_ARGB8888;

inline Owned<SDL_Surface> NewSurface(int width, int height)
{
    return Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, PixelFormat), "no memory for a picture");
}

} // namespace Engine::Sdl
