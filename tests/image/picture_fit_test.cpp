// How the HyperPNG and overlay windows fit a picture, and the way between its shown and its own
// coordinates.

#include "image/picture_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace zov {
namespace {

TEST(PictureFit, SmallerUntilItFitsNeverLarger)
{
    struct Case
    {
        const char* name;
        PixelSize picture, room, shown;
    };
    const Case cases[] = {
        {"fits", {100, 50}, {700, 300}, {100, 50}},
        {"exactly", {440, 300}, {440, 300}, {440, 300}},
        {"too wide", {880, 200}, {440, 300}, {440, 100}},
        {"too tall", {640, 480}, {1000, 240}, {320, 240}},
        {"both, width tighter", {640, 480}, {400, 400}, {400, 300}},
        {"rounded down", {1000, 333}, {500, 500}, {500, 166}},
        {"a line stays a pixel wide", {1, 1000}, {10, 10}, {1, 10}},
        {"a row stays a pixel high", {1000, 1}, {10, 10}, {10, 1}},
        {"no room", {100, 50}, {0, 300}, {0, 0}},
        {"no picture", {0, 0}, {700, 300}, {0, 0}},
        {"wide beyond 32 bits' products", {2000000000, 2}, {1000, 1000}, {1000, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitWithin(c.picture, c.room), c.shown);
    }
}

TEST(PictureFit, ShownAndPictureCoordinatesMapBackExactly)
{
    // At the picture's own size every coordinate is itself, those outside it too.
    for (int at : {-3, 0, 1, 57, 100, 140}) {
        EXPECT_EQ(ShownToPicture(at, 100, 100), at);
        EXPECT_EQ(ShownToPixel(at, 100, 100), at);
        EXPECT_EQ(PictureToShown(at, 100, 100), at);
    }
    // Half the size: a shown corner is two pixels, the pixel under a shown one rounds down.
    EXPECT_EQ(ShownToPicture(25, 50, 100), 50);
    EXPECT_EQ(ShownToPicture(50, 50, 100), 100);
    EXPECT_EQ(ShownToPixel(24, 50, 100), 48);
    EXPECT_EQ(ShownToPixel(-1, 50, 100), -2);
    EXPECT_EQ(PictureToShown(51, 100, 50), 26); // 25.5, halves upwards
    // 640 shown as 400: every shown coordinate comes back from the picture's nearest one.
    for (int shown = -10; shown <= 410; ++shown) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(PictureToShown(ShownToPicture(shown, 400, 640), 640, 400), shown);
    }
}

} // namespace
} // namespace zov
