// The GIFa window's scale factor and the size it snaps to.

#include "image/picture_scale.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

TEST(PictureScale, RoundsHalvesToTheEvenNeighbour)
{
    struct Case
    {
        int numerator, denominator, expected;
    };
    // The halves alternate so that rounding them all one way would fail: 75/50 is 1.5 and goes up
    // to 2, 125/50 is 2.5 and goes down to 2, 175/50 is 3.5 and goes up to 4.
    const Case cases[] = {{75, 50, 2},   {125, 50, 2},  {175, 50, 4}, {130, 50, 3},
                          {230, 100, 2}, {0, 7, 0},     {3, 7, 0},    {4, 7, 1},
                          {50, 100, 0},  {150, 100, 2}, {260, 50, 5}, {100, 100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator));
        EXPECT_EQ(RoundHalfToEven(c.numerator, c.denominator), c.expected);
    }
}

TEST(PictureScale, FactorFitsTheFrameAndFillsTheWindow)
{
    struct Case
    {
        const char* name;
        PixelSize picture, frame, window;
        int expected;
    };
    // The expected factor is the smaller of the two rounded window-to-picture ratios, held to the
    // whole copies the frame can take and never below 1. For 420 by 260, 4.2 gives 4 and 5.2 gives
    // 5, so 4 wins.
    const Case cases[] = {
        {"opened at its own size", {100, 50}, {700, 300}, {100, 75}, 1},
        {"resized to 230 by 130", {100, 50}, {700, 300}, {230, 130}, 2},
        {"snapped to 200 by 125: 2.5 rounds to 2", {100, 50}, {700, 300}, {200, 125}, 2},
        {"resized to 420 by 260", {100, 50}, {700, 300}, {420, 260}, 4},
        {"300 by 125: the height's 2.5 keeps it at 2", {100, 50}, {700, 300}, {300, 125}, 2},
        {"the frame holds only 3 whole copies", {100, 50}, {700, 150}, {800, 800}, 3},
        {"larger than the frame", {800, 600}, {700, 300}, {800, 625}, 1},
        {"a window shrunk to nothing", {100, 50}, {700, 300}, {0, 0}, 1},
        {"a frame of no size", {100, 50}, {-4, 0}, {200, 125}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureScaleFactor(c.picture, c.frame, c.window), c.expected);
    }
}

TEST(PictureScale, TheSnappedSizeKeepsItsFactor)
{
    const PixelSize picture{100, 50}, frame{700, 300};
    // Six is the last factor the frame has room for, 300 / 50. The extra 25 adds half a picture to
    // the height, so at factor 3 the height's 175 / 50 rounds to 4, and the width's exact 300 /
    // 100 holds the result at 3.
    for (int factor = 1; factor <= 6; ++factor) {
        SCOPED_TRACE(factor);
        const PixelSize client = SnappedClientSize(picture, factor, 25);
        EXPECT_EQ(client, (PixelSize{100 * factor, 50 * factor + 25}));
        EXPECT_EQ(PictureScaleFactor(picture, frame, client), factor);
    }
}

} // namespace
} // namespace zov
