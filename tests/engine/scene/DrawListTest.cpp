/*
 * Checks how the draw list groups shapes into batches by texture and how it clips them, by adding
 * squares of 100 units and reading the batches back.
 */
#include "engine/scene/DrawList.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct DrawListTest : testing::Test {
    DrawListTest() { list.Reset(window.max); }

    void Square(const Texture& texture, Vec2 corner, const Rect& clip)
    {
        std::vector<DrawList::Vertex> corners;
        // The texture coordinates run from 0 to 1 across the square, so at any point u is (x -
        // corner.x) / 100.
        for (const Vec2 at : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
            corners.push_back({corner + at * 100.f, {}, at});
        list.Add(texture, corners, clip);
    }

    const Rect window{{0, 0}, {640, 960}};
    Texture art;
    Texture text;
    DrawList list;
};

TEST_F(DrawListTest, ShapesShareABatchUnlessThatWouldChangeWhatLiesOnTop)
{
    // The rows lie 200 apart and the squares are 100 high, so no row touches another and six
    // shapes fit into two batches.
    for (const float y : {0.f, 200.f, 400.f}) {
        Square(art, {0, y}, window);
        Square(text, {20, y}, window);
    }
    EXPECT_EQ(list.Batches().size(), 2);

    // This square overlaps the second text square, which spans 20 to 120 across and 200 to 300
    // down. Joining the first art batch would draw it beneath that text, so it needs a third
    // batch.
    Square(art, {50, 210}, window);
    ASSERT_EQ(list.Batches().size(), 3);
    EXPECT_EQ(list.Batches().back().texture, &art);
}

TEST_F(DrawListTest, ClippingCutsThePictureAlongWithTheShape)
{
    Square(art, {500, 500}, {{0, 0}, {100, 100}});
    EXPECT_TRUE(list.Batches().empty());

    // The clip keeps x from 75 to 100, so u must end at 0.25 instead of being squeezed to 1.
    Square(art, {75, 0}, {{0, 0}, {100, 100}});
    ASSERT_EQ(list.Batches()[0].indices.size(), 6);
    for (const auto& vertex : list.Batches()[0].vertices) {
        EXPECT_LE(vertex.position.x, 100);
        EXPECT_FLOAT_EQ(vertex.uv.x, (vertex.position.x - 75) / 100);
    }
}

} // namespace
} // namespace Engine
