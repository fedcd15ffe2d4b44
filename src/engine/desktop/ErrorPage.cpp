/*
 * Draws a page of text blocks with one button and waits until the player dismisses it.
 * ShowErrorPage makes a PageView, whose Run alternates between drawing and emptying SDL's event
 * queue. Draw arranges the page again only when the output has changed size, fills the panel and
 * button as plain triangles, then sends the glyphs of all texts in one call. Layout and drawing
 * are in pixels, mouse events in points, and Density leads from one to the other.
 */
#include "engine/desktop/ErrorPage.h"

#include "engine/core/Strings.h"
#include "engine/desktop/ScratchPage.h"
#include "engine/scene/Stage.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace Engine {
namespace {

// One element to a character, so that the begin and end of a layout's lines can index the text
// directly.
std::u32string Decoded(std::string_view text)
{
    std::u32string characters;
    DecodeUtf8(text, characters);
    return characters;
}

// `advance` gives widths for a font size of 1, and so do the layout's lines; they are multiplied
// by the size when drawn.
TextLayout Arranged(std::u32string_view text, float size, Vec2 box, const std::function<float(char32_t)>& advance)
{
    TextLayout layout;
    layout.Arrange(text, size, box, advance);
    return layout;
}

// The colours of the game's dialogs: a wooden frame round paper, and a green button.
constexpr SDL_Color Backdrop{0x3B, 0x22, 0x10, 0xFF};
constexpr SDL_Color Frame{0xA9, 0x6C, 0x35, 0xFF};
constexpr SDL_Color Paper{0xFB, 0xEC, 0xCB, 0xFF};
constexpr SDL_Color Ink{0x3B, 0x22, 0x10, 0xFF};
constexpr SDL_Color FaintInk{0x8C, 0x55, 0x2A, 0xFF};
constexpr SDL_Color Green{0x6C, 0xBF, 0x3F, 0xFF};
constexpr SDL_Color DarkGreen{0x3F, 0x8A, 0x2A, 0xFF};
constexpr SDL_Color White{0xFF, 0xFF, 0xFF, 0xFF};

// Lengths in interface units, which the window scales as it does the game's.
constexpr float PanelWidth = 670;
constexpr float Margin = 24;
constexpr float Padding = 44;
constexpr float FrameWidth = 12;
constexpr float CornerRadius = 36;
constexpr Vec2 ButtonSize{300, 92};
// The height of the dark strip under the button's green face, and how far the face sinks when
// pressed.
constexpr float ButtonEdge = 8;
constexpr float ButtonText = 40;
/// How far the baseline lies below the middle of a line, in units of the font size.
constexpr float BaselineDrop = 0.35f;

// Size and gap are in interface units, before the window's unit and the shrinking scale are
// applied.
struct Look {
    float size;
    SDL_Color color;
    float gapAfter;
};

Look LookOf(ErrorPage::Style style)
{
    switch (style) {
    case ErrorPage::Style::Heading: return {46, Ink, 14};
    case ErrorPage::Style::Body: return {31, Ink, 36};
    case ErrorPage::Style::Details: return {23, FaintInk, 10};
    }
    return {};
}

SDL_Vertex Point(Vec2 at, SDL_Color color, Vec2 uv = {0, 0})
{
    return {{at.x, at.y}, color, {uv.x, uv.y}};
}

/// In window pixels, y downward.
void FillRounded(SDL_Renderer& renderer, const Rect& rect, float radius, SDL_Color color)
{
    constexpr int Steps = 8;
    // Half the shorter side is the most a corner can take. The button is 92 high and asks for 46,
    // so its ends become half circles.
    radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    // In the order in which the angle passes them. With y downward it runs from the right to the
    // bottom first, so the bottom right corner leads, then bottom left, top left and top right.
    const std::array centres{
        Vec2{rect.max.x - radius, rect.max.y - radius}, Vec2{rect.min.x + radius, rect.max.y - radius},
        Vec2{rect.min.x + radius, rect.min.y + radius}, Vec2{rect.max.x - radius, rect.min.y + radius}};
    // A fan round the centre: one middle point and 4 times 9 on the rim, 37 in all. The straight
    // sides come from joining the end of one corner to the start of the next.
    std::vector<SDL_Vertex> vertices{Point(rect.Centre(), color)};
    for (int quarter = 0; quarter < 4; ++quarter)
        for (int step = 0; step <= Steps; ++step) {
            // Quarter 1 at step 4 gives 1.5 quarter turns, 135 degrees, which points down and to
            // the left.
            const float angle = (static_cast<float>(quarter) + static_cast<float>(step) / Steps) * Pi / 2;
            vertices.push_back(Point(centres[quarter] + radius * Vec2{std::cos(angle), std::sin(angle)}, color));
        }
    std::vector<int> indices;
    // The last rim point, 36, has no successor and joins up with point 1 to close the shape.
    for (int i = 1; i < std::ssize(vertices); ++i)
        indices.insert(indices.end(), {0, i, i + 1 < std::ssize(vertices) ? i + 1 : 1});
    SDL_RenderGeometry(&renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Keeps references to the page, the window and the renderer, which have to outlive it. `texts` and
// `placed` run parallel to the page's blocks, so one index serves all three.
class PageView {
public:
    // The page draws glyphs and no grey copies, so the scratch page never asks for another texture
    // and the source can return null.
    PageView(const ErrorPage& page, SDL_Window& window, SDL_Renderer& renderer)
        : page(page), window(window), renderer(renderer),
          scratch(renderer, [](const Texture&) -> SDL_Texture* { return nullptr; })
    {
        for (const ErrorPage::Block& block : page.blocks)
            texts.push_back(Decoded(block.text));
        buttonText = Decoded(page.button);
    }

    void Run()
    {
        // Whatever the player did to the game before it stopped is not meant for the page.
        SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
        SDL_ShowWindow(&window);
        SDL_RaiseWindow(&window);
        // `pressed` says that the button went down under the mouse. A press on it and a release on
        // it closes the page; a release elsewhere clears it, and the page stays.
        for (bool pressed = false;;) {
            Draw(pressed);
            SDL_Event event;
            // Without events nobody could close the page, so a failure ends it.
            if (SDL_WaitEvent(&event) == 0)
                return;
            // The whole queue is worked off before the next drawing, so that a burst of mouse
            // moves costs one frame. Any event leads to a redraw, which also takes care of a
            // resized or uncovered window.
            do {
                if (event.type == SDL_QUIT
                    || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
                    return;
                if (event.type == SDL_KEYDOWN
                    && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_RETURN
                        || event.key.keysym.sym == SDLK_KP_ENTER))
                    return;
                if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
                    && event.button.button == SDL_BUTTON_LEFT) {
                    const bool onButton = button.Contains(Vec2(event.button.x, event.button.y) * Density());
                    if (event.type == SDL_MOUSEBUTTONUP && pressed && onButton)
                        return;
                    pressed = event.type == SDL_MOUSEBUTTONDOWN && onButton;
                }
            } while (SDL_PollEvent(&event) != 0);
        }
    }

private:
    struct Placed {
        TextLayout layout;
        float top;
    };

    // Pixels to a point, from the widths. Points are kept at 1 or more, as they are the divisor.
    float Density() const
    {
        int points = 1;
        int pixels = 1;
        SDL_GetWindowSize(&window, &points, nullptr);
        SDL_GetRendererOutputSize(&renderer, &pixels, nullptr);
        return static_cast<float>(pixels) / static_cast<float>(std::max(points, 1));
    }

    /// Lays the blocks out down the middle of the window, all smaller if they would not fit its height.
    void Arrange(Vec2 windowPixels)
    {
        // Pixels to an interface unit. The smaller ratio makes the reference size fit both ways.
        const float unit = std::min(windowPixels.x / Stage::ReferenceSize.x, windowPixels.y / Stage::ReferenceSize.y);
        const float width = PanelWidth * unit;
        const float room = windowPixels.y - 2 * Margin * unit;
        const auto advance = [this](char32_t character) { return scratch.Advance(page.font, character); };
        // Tries 1, 0.9, 0.81 and so on until the page fits. The first scale below 0.3, about 0.28
        // on the 13th try, is taken whether it fits or not, so the loop ends.
        for (float scale = 1;; scale *= 0.9f) {
            placed.clear();
            float y = Padding * unit;
            float lastGap = 0; // the padding takes the place of the gap after the last block, if there is one
            for (size_t i = 0; i < texts.size(); ++i) {
                const Look look = LookOf(page.blocks[i].style);
                const float size = look.size * unit * scale;
                // Tops are counted from the panel's upper edge until its place is known. The text
                // column is 670 less twice 44, 582 units wide at any scale.
                placed.push_back({Arranged(texts[i], size, {width - 2 * Padding * unit, windowPixels.y}, advance), y});
                lastGap = look.gapAfter * unit * scale;
                y += Height(placed.back().layout) + lastGap;
            }
            // Swaps the last gap for the padding: after details at full scale, 44 units instead of
            // 10.
            y += Padding * unit * scale - lastGap;
            // The button and its label stop shrinking at 0.7, so that they can still be read and
            // hit when the text has become small.
            const Vec2 buttonSize = ButtonSize * unit * std::max(scale, 0.7f);
            const float height = y + buttonSize.y + Padding * unit;
            if (height <= room || scale < 0.3f) {
                // Centred, but never higher than the margin, so that a page too tall for the
                // window loses its lower end and not its heading.
                const Vec2 corner{(windowPixels.x - width) / 2, std::max((windowPixels.y - height) / 2, Margin * unit)};
                panel = {corner, corner + Vec2{width, height}};
                for (Placed& block : placed)
                    block.top += corner.y;
                const Vec2 buttonCorner{windowPixels.x / 2 - buttonSize.x / 2, corner.y + y};
                button = {buttonCorner, buttonCorner + buttonSize};
                buttonLabel = Arranged(buttonText, ButtonText * unit * std::max(scale, 0.7f),
                                       buttonSize - Vec2{2 * Padding * unit, ButtonEdge * unit}, advance);
                this->unit = unit;
                return;
            }
        }
    }

    // The first line counts as one font size and each further one as LineHeight of them: three
    // lines take the size times 1 + 2 * LineHeight.
    static float Height(const TextLayout& layout)
    {
        return layout.fontSize * (1 + TextLayout::LineHeight * static_cast<float>(layout.lines.size() - 1));
    }

    void Draw(bool pressed)
    {
        glm::ivec2 size{1};
        SDL_GetRendererOutputSize(&renderer, &size.x, &size.y);
        // `arrangedFor` starts at zero, so the first drawing always arranges, which also fills
        // `buttonLabel` before it is used.
        if (size != arrangedFor) {
            Arrange(size);
            arrangedFor = size;
        }
        SDL_SetRenderDrawColor(&renderer, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
        SDL_RenderClear(&renderer);
        FillRounded(renderer, panel, CornerRadius * unit, Frame);
        // The radius shrinks with the inset, from 36 to 24, so that the frame is as wide round the
        // corners as along the sides.
        FillRounded(renderer, {panel.min + FrameWidth * unit, panel.max - FrameWidth * unit},
                    (CornerRadius - FrameWidth) * unit, Paper);
        // The green face is 8 units shorter than the button. At rest it leaves the dark strip
        // showing below; pressed, it moves down by 8 and covers it.
        const Vec2 sink{0, pressed ? ButtonEdge * unit : 0};
        FillRounded(renderer, {button.min + Vec2{0, ButtonEdge * unit}, button.max}, button.Size().y / 2, DarkGreen);
        FillRounded(renderer, {button.min + sink, button.max - Vec2{0, ButtonEdge * unit} + sink}, button.Size().y / 2,
                    Green);

        // The glyphs are made first, and made again should the page have run full on the way.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // A changed generation means that glyphs placed earlier in this pass were dropped, and
            // their coordinates now point at other pixels.
            const int generation = scratch.Generation();
            texture = nullptr;
            vertices.clear();
            indices.clear();
            for (size_t i = 0; i < texts.size(); ++i)
                Typeset(texts[i], placed[i].layout, {panel.min.x, placed[i].top}, panel.Size().x,
                        LookOf(page.blocks[i].style).color);
            // Centred on the green face, whose middle lies half the edge above the button's.
            const float labelTop = button.Centre().y - ButtonEdge * unit / 2 - Height(*buttonLabel) / 2;
            Typeset(buttonText, *buttonLabel, Vec2{button.min.x, labelTop} + sink, button.Size().x, White);
            if (scratch.Generation() == generation)
                break;
        }
        // Every glyph is on the scratch page, so one texture serves all vertices. It is null if no
        // character left a mark.
        if (texture)
            SDL_RenderGeometry(&renderer, scratch.PixelsOf(*texture), vertices.data(),
                               static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
        SDL_RenderPresent(&renderer);
    }

    /// Lines centred in a column of the width, from `topLeft` down.
    void Typeset(std::u32string_view text, const TextLayout& layout, Vec2 topLeft, float width, SDL_Color color)
    {
        const float size = layout.fontSize;
        // Glyphs are rendered at a whole pixel size, but their boxes are in units of the font
        // size, so multiplying by the exact size places them right.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(size)));
        // The pen is on the baseline: at size 40 it starts 20 + 14 = 34 pixels below the top.
        Vec2 pen{0, topLeft.y + size * (0.5f + BaselineDrop)};
        for (const TextLayout::Line& line : layout.lines) {
            pen.x = topLeft.x + (width - line.width * size) / 2;
            for (size_t i = line.begin; i < line.end; ++i) {
                const Glyph glyph = scratch.GlyphOf(page.font, text[i], pixelSize, 0);
                // A blank has no texture and only moves the pen.
                if (glyph.texture) {
                    texture = glyph.texture;
                    const auto first = static_cast<int>(vertices.size());
                    const Rect& box = glyph.box;
                    // Glyph boxes have y upward from the baseline and the window has it downward,
                    // so the top edge is minus `max.y`.
                    vertices.push_back(Point(pen + Vec2{box.min.x, -box.max.y} * size, color, glyph.uv.min));
                    vertices.push_back(
                        Point(pen + Vec2{box.max.x, -box.max.y} * size, color, {glyph.uv.max.x, glyph.uv.min.y}));
                    vertices.push_back(Point(pen + Vec2{box.max.x, -box.min.y} * size, color, glyph.uv.max));
                    vertices.push_back(
                        Point(pen + Vec2{box.min.x, -box.min.y} * size, color, {glyph.uv.min.x, glyph.uv.max.y}));
                    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
                }
                pen.x += scratch.Advance(page.font, text[i]) * size;
            }
            pen.y += size * TextLayout::LineHeight;
        }
    }

    const ErrorPage& page;
    SDL_Window& window;
    SDL_Renderer& renderer;
    // Declared after the renderer, from which it is made.
    ScratchPage scratch;
    std::vector<std::u32string> texts;
    std::u32string buttonText;

    glm::ivec2 arrangedFor{0};
    float unit = 1;
    std::vector<Placed> placed;
    std::optional<TextLayout> buttonLabel;
    Rect panel;
    Rect button;

    // Filled anew by each pass of Draw; they are members so that Typeset can add to them and their
    // memory is used again.
    const Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

} // namespace

void ShowErrorPage(const ErrorPage& page, SDL_Window& window, SDL_Renderer& renderer)
{
    PageView(page, window, renderer).Run();
}

} // namespace Engine
