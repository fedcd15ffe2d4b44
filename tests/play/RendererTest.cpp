// The same play drawn by each of the renderers that the driver can draw with, as docs/driver.md names them.

#include "assets/art/Bitmap.h"
#include "support/Environment.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

using testing::HasSubstr;

/// How far apart two pictures are, in squares of 16 pixels a side, whose averages sampling alone moves little.
struct Difference {
    float worst = 0; ///< of a square's average, in the channel where it is largest
    float mean = 0;
};

Difference Compare(const Assets::Bitmap& a, const Assets::Bitmap& b)
{
    constexpr int Side = 16;
    EXPECT_EQ(a.Size(), b.Size());
    Difference difference;
    int squares = 0;
    for (int top = 0; top + Side <= a.Size().y; top += Side)
        for (int left = 0; left + Side <= a.Size().x; left += Side) {
            glm::ivec3 sum{0};
            for (int y = top; y < top + Side; ++y)
                for (int x = left; x < left + Side; ++x) {
                    const Assets::Pixel p = a.At(x, y);
                    const Assets::Pixel q = b.At(x, y);
                    sum += glm::ivec3(p.r, p.g, p.b) - glm::ivec3(q.r, q.g, q.b);
                }
            const Vec3 off = glm::abs(Vec3(sum)) / static_cast<float>(Side * Side);
            const float most = std::max({off.x, off.y, off.z});
            difference.worst = std::max(difference.worst, most);
            difference.mean += most;
            ++squares;
        }
    difference.mean /= static_cast<float>(std::max(squares, 1));
    return difference;
}

class RendererTest : public GameTest {
protected:
    /// The splash, a pop-up over the map, the map and the board, from a save of a game well under way.
    std::vector<Assets::Bitmap> Play()
    {
        GivenNewPlayer();
        folder.Write("settings.json", ReadFile(LUMBROOK_SAVES "/midway.json"));
        std::filesystem::remove(folder.path / "settings.json.bak");
        game.reset();
        game.emplace(options);
        std::vector<Assets::Bitmap> pictures;
        const auto shoot = [&] {
            game->Shot(folder.path / "shot.png");
            pictures.push_back(Assets::Bitmap::FromPng(folder.Read("shot.png")));
        };
        shoot();
        WaitForScene();
        shoot();
        Click("GiftForm/…/CloseBtn");
        game->Wait(1);
        shoot();
        EnterBoard();
        shoot();
        game.reset();
        return pictures;
    }
};

TEST_F(RendererTest, EveryRendererDrawsThePlayAsGLDoesAndOneThatCantIsNamedAndPassedOver)
{
    const std::vector<Assets::Bitmap> gl = Play();
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> settings;
        std::vector<std::string> refused;
    } modes[] = {
        {"software", {{"SDL_RENDER_DRIVER", "software"}}, {}},
        {"opengles2", {{"SDL_RENDER_DRIVER", "opengles2"}}, {}},
        {"no display", {{"SDL_VIDEODRIVER", "dummy"}}, {"opengl", "opengles2"}},
        {"no GL", {{"SDL_VIDEO_EGL_DRIVER", "/nowhere/libEGL.so"}}, {"opengl", "opengles2"}},
    };
    for (const auto& [name, settings, refused] : modes) {
        SCOPED_TRACE(name);
        const Environment environment(settings);
        std::vector<Assets::Bitmap> pictures;
        const std::string log = ExpectLog([&] { pictures = Play(); });
        for (const std::string& renderer : refused)
            EXPECT_THAT(log, HasSubstr(fmt::format("can't draw with {}: ", renderer)));
        ASSERT_EQ(pictures.size(), gl.size());
        for (size_t i = 0; i < gl.size(); ++i) {
            const auto [worst, mean] = Compare(gl[i], pictures[i]);
            // The software renderer samples the nearest texel, where GL mixes four: 16 and 3 at most here.
            EXPECT_LT(worst, 20) << "picture " << i;
            EXPECT_LT(mean, 3.5) << "picture " << i;
        }
    }
}

} // namespace
} // namespace Lumbrook
