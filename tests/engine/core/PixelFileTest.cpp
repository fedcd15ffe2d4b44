/*
 * Writes a tiny picture to the pixel format and reads it back, then damages the file in one way
 * after another and expects an error that names both the file and the fault. The damaged files are
 * all cut or patched from one good file, so their offsets depend on the layout of its 16-byte
 * head: the width at byte 8 and the height at byte 12, lowest byte first.
 */
#include "engine/core/PixelFile.h"

#include "support/Faults.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Engine {
namespace {

using testing::HasSubstr;

/// Three by two pixels, each byte different.
std::vector<uint8_t> Picture()
{
    // 24 bytes that count from 7 to 30, so a swapped or shifted byte shows.
    std::vector<uint8_t> rgba(3 * 2 * 4);
    std::iota(rgba.begin(), rgba.end(), uint8_t{7});
    return rgba;
}

TEST(PixelFileTest, GivesBackEveryByteOfThePicture)
{
    const std::string file = PixelFile::Write({3, 2}, Picture());
    ASSERT_EQ(PixelFile::SizeOf(file.substr(0, PixelFile::HeadSize), "page"), glm::ivec2(3, 2))
        << "the head of the file is enough for the size";
    std::vector<uint8_t> read(Picture().size());
    PixelFile::Read(file, read, "page");
    EXPECT_EQ(read, Picture());
}

TEST(PixelFileTest, ADamagedFileIsNamedAndNothingIsReadPastItsRoom)
{
    const std::string good = PixelFile::Write({3, 2}, Picture());
    std::string huge = good;
    // The highest byte of the width, which turns 3 into 0x7F000003, or 2130706435.
    huge[11] = '\x7F';
    // Its body, put behind the head of the 3×2 file, gives a picture whose pixels are intact but
    // too few.
    const std::string fewerPixels = PixelFile::Write({2, 2}, {Picture().data(), 16});
    // The last pixel, which the frame keeps as it is, before the checksum that follows it.
    std::string flipped = good;
    // The checksum takes the last four bytes, so this is the byte just before it.
    flipped[good.size() - 5] ^= 1;

    const struct {
        std::string bytes, complaint;
    } cases[] = {
        {"", "not a pixel file"},
        {good.substr(0, 15), "not a pixel file"},
        {"\x89PNG" + good.substr(4), "not a pixel file"},
        {huge, "can't be 2130706435×2 pixels"},
        {good.substr(0, 8) + std::string(8, '\0') + good.substr(16), "can't be 0×0"},
        {good.substr(0, 16) + fewerPixels.substr(16), "not those of a picture of 3×2"},
        {good.substr(0, good.size() - 3), "the pixels are damaged"},
        {good + "more", "the pixels are damaged"},
        {flipped, "the pixels are damaged"},
    };
    for (const auto& [bytes, complaint] : cases) {
        std::vector<uint8_t> room(Picture().size());
        EXPECT_THAT(ErrorOf([&] { PixelFile::Read(bytes, room, "Pages/broken.pixels"); }),
                    AllOf(HasSubstr("Pages/broken.pixels"), HasSubstr(complaint)))
            << testing::PrintToString(bytes);
    }
    // One byte less than the 24 that the picture needs.
    std::vector<uint8_t> small(Picture().size() - 1);
    EXPECT_THAT(ErrorOf([&] { PixelFile::Read(good, small, "page"); }), HasSubstr("room"));
    EXPECT_THAT(ErrorOf([&] { PixelFile::Write({2, 2}, Picture()); }), HasSubstr("no picture of 2×2"));
}

} // namespace
} // namespace Engine
