/*
 * Opens a window through SDL, or an unseen one, and draws a stage into it. Build has the stage
 * fill a draw list, Submit loads the pictures that the list needs and hands its batches to the
 * renderer, and Present or SavePng takes the result, so a frame needs them in that order. They
 * share one State, which keeps uploaded pictures by file name until the stage's DoubleSize
 * changes. Input runs the other way: NextEvent polls SDL and turns what matters into pointer input
 * in pixels or a notice.
 */
#include "engine/desktop/Display.h"

#include "engine/core/PixelFile.h"
#include "engine/desktop/ScratchPage.h"
#include "engine/desktop/SoftwareGeometry.h"
#include "engine/scene/Stage.h"

#include <SDL_image.h>

#include <future>
#include <thread>
#include <utility>

namespace Engine {
namespace {

constexpr glm::ivec2 SmallestWindow{225, 400};

class Video {
public:
    explicit Video(bool offscreen)
    {
        // The hints come before SDL_InitSubSystem, which picks the video driver by them.
        if (offscreen) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!std::getenv("SDL_VIDEODRIVER")) {
            // Left to itself SDL would settle for a window that nobody can see.
            if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
                throw Error("there is no display to open a window on");
            SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // The software renderer shows its pixels through the window system's own, not through GL, for which SDL would
        // make the window again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // The click that brings the window to the front also counts as a click in it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
            throw Error("there is no display to open a window on: {}", SDL_GetError());
    }
    Video(const Video&) = delete;
    ~Video()
    {
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

struct Renderer {
    // SDL's own number for the driver, which SDL_CreateRenderer wants. It travels with the name,
    // so that reordering the list doesn't lose it.
    int index;
    std::string name;
};

/// SDL's renderers in its order of preference, but for the one that SDL_RENDER_DRIVER names, which comes first.
std::vector<Renderer> Renderers()
{
    std::vector<Renderer> renderers;
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index)
        if (SDL_RendererInfo info; SDL_GetRenderDriverInfo(index, &info) == 0)
            renderers.push_back({index, info.name});
    // The partition is stable, so the others keep SDL's order: with opengl, opengles2, software
    // and a hint of "software", the list becomes software, opengl, opengles2. A name that matches
    // nothing changes nothing.
    if (const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        std::stable_partition(renderers.begin(), renderers.end(), [&](const Renderer& renderer) {
            return SDL_strcasecmp(renderer.name.c_str(), wanted) == 0;
        });
    return renderers;
}

bool DrawsWithGl(const Renderer& renderer)
{
    // The prefix covers "opengl", "opengles" and "opengles2" alike.
    return renderer.name.starts_with("opengl");
}

/// A window for GL if the renderer that is tried first needs one, since SDL would make the window again for it. It is
/// hidden until a renderer draws in it, so that a window made again for a later one is never seen.
Sdl::Owned<SDL_Window> OpenWindow(const Display::Options& options)
{
    constexpr float ShareOfScreen = 0.9f;
    // These bounds stand if SDL can't tell the screen's.
    SDL_Rect screen{0, 0, 540, 960};
    SDL_GetDisplayUsableBounds(0, &screen);
    // How many times the reference size goes into nine tenths of the screen, each way. The smaller
    // of the two is used below, so that the window keeps its proportions and fits both ways.
    const Vec2 room = Vec2(screen.w, screen.h) * ShareOfScreen / Stage::ReferenceSize;
    const glm::ivec2 size = options.size.value_or(glm::round(Stage::ReferenceSize * std::min(room.x, room.y)));
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN | flags);
    };

    const std::vector<Renderer> renderers = Renderers();
    Sdl::Owned<SDL_Window> window;
    if (!renderers.empty() && DrawsWithGl(renderers.front())) {
        // GL attributes count for windows made after they are set, so they come before the first
        // call of `open`.
        if (renderers.front().name == "opengles2") {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        }
        // No throw here: a window that can't be had for GL may still be had without it, and the
        // plain attempt below is the one that gives up.
        window.reset(open(SDL_WINDOW_OPENGL));
        if (!window) {
            const std::string why = SDL_GetError();
            // OpenRenderer passes over the GL renderers silently when the window isn't for GL, so
            // the reason is told here, once for each.
            for (const Renderer& renderer : renderers)
                if (DrawsWithGl(renderer))
                    Note("can't draw with {}: {}", renderer.name, why);
        }
    }
    if (!window)
        window = Sdl::Own(open(0), "could not open a window");
    // An offscreen window gets no lower limit, so that pictures smaller than 225 by 400 can be
    // drawn.
    if (!options.offscreen)
        SDL_SetWindowMinimumSize(window.get(), SmallestWindow.x, SmallestWindow.y);
    return window;
}

/// The first renderer that can draw what the game draws. Each that can't is named on standard error, with why.
Sdl::Owned<SDL_Renderer> OpenRenderer(SDL_Window& window, const Display::Options& options)
{
    // Where the window isn't for GL, GL can't be had here, or the software renderer came first.
    const bool gl = (SDL_GetWindowFlags(&window) & SDL_WINDOW_OPENGL) != 0;
    for (const Renderer& renderer : Renderers()) {
        if (DrawsWithGl(renderer) && !gl)
            continue;
        // `made` lives for one turn of the loop, so a renderer that is turned down is destroyed
        // before the next is tried; SDL allows one to a window. Only a window on a screen waits
        // for its refresh.
        Sdl::Owned<SDL_Renderer> made(
            SDL_CreateRenderer(&window, renderer.index, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
        SDL_RendererInfo info{};
        // Drawing into a texture is a must because ScratchPage reads pictures back that way for
        // their grey copies.
        if (made && SDL_GetRendererInfo(made.get(), &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0) {
            SDL_ShowWindow(&window);
            return made;
        }
        Note("can't draw with {}: {}", renderer.name, made ? "it can't draw into a texture" : SDL_GetError());
    }
    throw Error("could not draw in the window: no renderer can");
}

bool IsSoftware(SDL_Renderer& renderer)
{
    // Zeroed, and false if SDL can't tell, in which case batches are drawn as they are.
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::optional<Display::Event> Translate(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Display::Notice::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return Display::Notice::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return Display::Notice::Minimised;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return Display::Notice::Restored;
    default: return std::nullopt;
    }
}

/// `density` is pixels to one of the window system's points.
std::optional<Display::Event> Translate(const SDL_Event& event, float density)
{
    using enum PointerInput::Kind;
    switch (event.type) {
    case SDL_QUIT: return Display::Notice::Quit;
    case SDL_WINDOWEVENT: return Translate(event.window);
    // SDL gives the mouse in points, while the game counts in pixels: at a density of 2, (100, 50)
    // becomes (200, 100).
    case SDL_MOUSEMOTION: return PointerInput{Move, 0, Vec2(event.motion.x, event.motion.y) * density};
    case SDL_MOUSEWHEEL:
        // `preciseY` keeps the fractions of a notch that smooth wheels and touchpads send.
        return PointerInput{Wheel, 0, Vec2(event.wheel.mouseX, event.wheel.mouseY) * density, event.wheel.preciseY};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return PointerInput{event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, 0,
                            Vec2(event.button.x, event.button.y) * density};
    default: return std::nullopt;
    }
}

} // namespace

struct Display::State {
    explicit State(const Options& options)
        : video(options.offscreen), window(OpenWindow(options)), renderer(OpenRenderer(*window, options))
    {
    }

    // The texture for a picture, loaded on the spot if need be. LoadNewTextures has most likely
    // fetched those of the list already; a picture whose grey copy is wanted during Build comes
    // through here before that.
    SDL_Texture* PixelsOf(const Texture& texture)
    {
        // The scratch page is asked first, as its texture has no file to load.
        if (SDL_Texture* own = scratch.PixelsOf(texture))
            return own;
        auto& loaded = textures[texture.file];
        if (!loaded)
            loaded = Upload(Decode(texture.file, texture.read(doubleSize)));
        return loaded.get();
    }

    /// Decodes the pictures that the list needs and hasn't got yet side by side, each on a thread of its own: a
    /// start draws several large pages in its first frames. Each goes to the driver as soon as it is ready, while the
    /// others are still being decoded.
    void LoadNewTextures()
    {
        constexpr auto Poll = std::chrono::milliseconds(1);
        // Keyed by file, so that a picture used by several batches is decoded once. Should an
        // upload or a decoding throw, the futures left in here wait for their threads as the map
        // goes.
        std::map<std::string, std::future<Sdl::Owned<SDL_Surface>>> decoding;
        for (const DrawList::Batch& batch : list.Batches()) {
            const Texture& texture = *batch.texture;
            // `read` runs on this thread, and std::async copies the name and the bytes for the new
            // one, so a thread doesn't depend on the list or on the texture's own storage.
            if (!scratch.PixelsOf(texture) && !textures.contains(texture.file) && !decoding.contains(texture.file))
                decoding.emplace(texture.file,
                                 std::async(std::launch::async, Decode, texture.file, texture.read(doubleSize)));
        }
        while (!decoding.empty())
            for (auto entry = decoding.begin(); entry != decoding.end();)
                if (entry->second.wait_for(Poll) == std::future_status::ready) {
                    // Uploading stays on the thread that made the renderer, as SDL demands. `get`
                    // also throws again here what Decode threw over there.
                    textures[entry->first] = Upload(entry->second.get());
                    entry = decoding.erase(entry);
                } else
                    ++entry;
    }

    // Static, and without a share in State, since several of these run at once.
    static Sdl::Owned<SDL_Surface> Decode(const std::string& file, const std::string& bytes)
    {
        if (!file.ends_with(PixelFile::Extension))
            return Sdl::Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                            "could not load " + file);
        const glm::ivec2 size = PixelFile::SizeOf(bytes, file);
        // In the byte order of a PNG that SDL_image has read, so that it goes to the driver the same way.
        auto picture = Sdl::Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                                "no room for " + file);
        PixelFile::Read(bytes, {static_cast<uint8_t*>(picture->pixels), static_cast<size_t>(picture->pitch) * size.y},
                        file);
        return picture;
    }

    Sdl::Owned<SDL_Texture> Upload(const Sdl::Owned<SDL_Surface>& picture)
    {
        auto pixels =
            Sdl::Own(SDL_CreateTextureFromSurface(renderer.get(), picture.get()), "could not upload a picture");
        // SDL would take the mode from the surface, which can differ from picture to picture.
        // ScratchPage::ReadBack puts this same mode back after its copy.
        SDL_SetTextureBlendMode(pixels.get(), SDL_BLENDMODE_BLEND);
        return pixels;
    }

    // The batch to hand to SDL: the given one, or for the software renderer a converted one. That
    // one is held in `softwareBatch`, which the next call overwrites, so it has to be drawn before
    // then.
    const DrawList::Batch& Drawable(const DrawList::Batch& batch, SDL_Texture* pixels)
    {
        if (!software)
            return batch;
        glm::ivec2 size{1};
        SDL_QueryTexture(pixels, nullptr, nullptr, &size.x, &size.y);
        ToSoftwareGeometry(batch, size, softwareBatch);
        return softwareBatch;
    }

    // The order of the members matters. Each is built from those above it, and they go in reverse:
    // textures before the renderer, the renderer before its window, and SDL itself last.
    Video video;
    Sdl::Owned<SDL_Window> window;
    Sdl::Owned<SDL_Renderer> renderer;
    const bool software = IsSoftware(*renderer);
    DrawList::Batch softwareBatch;
    std::map<std::string, Sdl::Owned<SDL_Texture>> textures;
    // The lambda holds `this`, which stays good because State is made on the heap and never moved.
    ScratchPage scratch{*renderer, [this](const Texture& texture) { return PixelsOf(texture); }};
    bool doubleSize = false;
    DrawList list;
};

Display::Display(const Options& options) : state(std::make_unique<State>(options)) { }

Display::~Display() = default;

Vec2 Display::PixelSize() const
{
    glm::ivec2 size{1};
    SDL_GetRendererOutputSize(state->renderer.get(), &size.x, &size.y);
    return size;
}

// Passes over events that mean nothing to the game until one does, and returns nothing once the
// queue is empty. The density is pixels over points: an output 900 wide in a window 450 wide gives
// 2.
std::optional<Display::Event> Display::NextEvent()
{
    int width = 1;
    SDL_GetWindowSize(state->window.get(), &width, nullptr);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        if (auto translated = Translate(event, PixelSize().x / static_cast<float>(width)))
            return translated;
    return std::nullopt;
}

void Display::Sleep(double seconds, bool wakeForEvents)
{
    // With a null event SDL leaves what woke it in the queue, for NextEvent to fetch. The time is
    // cut to whole milliseconds, so less than one doesn't wait at all.
    if (wakeForEvents)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

const DrawList& Display::Build(Stage& stage)
{
    // `exchange` stores the new value and yields the old one. Pictures are kept by file name
    // alone, without their size, so a change has to drop them, and with them the grey copies made
    // from them.
    if (const bool doubleSize = stage.DoubleSize(); std::exchange(state->doubleSize, doubleSize) != doubleSize) {
        state->textures.clear();
        state->scratch.Clear();
    }

    // If the scratch page ran full on the way, what was placed before that is gone and has to be made again.
    const int generation = state->scratch.Generation();
    stage.Draw(state->list, state->scratch);
    if (state->scratch.Generation() != generation)
        stage.Draw(state->list, state->scratch);
    return state->list;
}

void Display::Submit()
{
    // Submit casts the vertices to SDL's type. This checks the size; the fields must also lie in
    // the same order.
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    state->LoadNewTextures();
    SDL_Renderer* renderer = state->renderer.get();
    // The brown that the error page has for its backdrop.
    SDL_SetRenderDrawColor(renderer, 0x3B, 0x22, 0x10, 0xFF);
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : state->list.Batches()) {
        SDL_Texture* pixels = state->PixelsOf(*batch.texture);
        const DrawList::Batch& drawn = state->Drawable(batch, pixels);
        SDL_RenderGeometry(renderer, pixels, reinterpret_cast<const SDL_Vertex*>(drawn.vertices.data()),
                           static_cast<int>(drawn.vertices.size()), drawn.indices.data(),
                           static_cast<int>(drawn.indices.size()));
    }
}

void Display::Present()
{
    SDL_RenderPresent(state->renderer.get());
}

void Display::WaitUntilDrawn()
{
    // Reading a pixel back makes the renderer carry out all that is queued and wait for it. The
    // pixel itself is dropped.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(state->renderer.get(), &corner, Sdl::PixelFormat, &pixel, sizeof pixel);
}

// For use after Submit and before Present, since SDL promises nothing about the picture's content
// once it has been presented. The file is written only if the reading went well.
void Display::SavePng(const std::filesystem::path& file)
{
    const glm::ivec2 size = PixelSize();
    const auto picture = Sdl::Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), "shot");
    if (SDL_RenderReadPixels(state->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch)
            != 0
        || IMG_SavePNG(picture.get(), file.c_str()) != 0)
        throw Error("could not write {}: {}", file.string(), SDL_GetError());
}

void Display::ShowErrorPage(const ErrorPage& page)
{
    // Nobody could close a page that nobody sees.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || driver == std::string_view("offscreen") || driver == std::string_view("dummy"))
        return;
    Engine::ShowErrorPage(page, *state->window, *state->renderer);
}

void Display::ShowSystemError(const std::string& title, const std::string& message)
{
    // SDL allows this call even before its video is started, so it works when no Display could be
    // made.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace Engine
