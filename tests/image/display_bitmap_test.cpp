// The displayable bitmap and the BMP file, byte for byte.

#include "image/display_bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace zov {
namespace {

using Bytes = std::vector<std::uint8_t>;

// 3 by 2, two colours; rows 0 1 0 and 1 1 0.
GifPicture ThreeByTwo()
{
    GifPicture picture;
    picture.width = 3;
    picture.height = 2;
    picture.colours = {{0x10, 0x20, 0x30}, {0xFF, 0x80, 0x00}};
    picture.indices = {0, 1, 0, 1, 1, 0};
    return picture;
}

const Bytes kThreeByTwoBitmap = {
    40,   0,    0,    0, // header size
    3,    0,    0,    0, // width
    2,    0,    0,    0, // height
    1,    0,             // planes
    8,    0,             // bits per pixel
    0,    0,    0,    0, // no compression
    8,    0,    0,    0, // image size: 4 bytes a row, 2 rows
    0,    0,    0,    0, // resolutions
    0,    0,    0,    0, //
    2,    0,    0,    0, // colours used
    2,    0,    0,    0, // colours important
    0x30, 0x20, 0x10, 0, // blue, green, red, 0
    0x00, 0x80, 0xFF, 0, //
    1,    1,    0,    0, // the bottom row first, padded to 4 bytes
    0,    1,    0,    0, // then the top row
};

TEST(DisplayBitmap, ThreePixelsWideGivesRowsOfFourBytesBottomUp)
{
    EXPECT_EQ(BuildDisplayBitmap(ThreeByTwo()), kThreeByTwoBitmap);
}

TEST(DisplayBitmap, BmpFileIsTheHeaderThenTheBitmap)
{
    Bytes expected = {'B', 'M', 14 + 56, 0, 0, 0, 0, 0, 0, 0, 14 + 40 + 8, 0, 0, 0};
    expected.insert(expected.end(), kThreeByTwoBitmap.begin(), kThreeByTwoBitmap.end());
    EXPECT_EQ(BuildBmpFile(ThreeByTwo()), expected);
}

TEST(DisplayBitmap, RowsArePaddedToFourBytes)
{
    const std::pair<int, std::size_t> cases[] = {{1, 4}, {4, 4}, {5, 8}, {65535, 65536}};
    for (auto [width, row] : cases) {
        SCOPED_TRACE(width);
        GifPicture picture;
        picture.width = width;
        picture.height = 2;
        picture.colours.resize(256);
        picture.indices.assign(static_cast<std::size_t>(width) * 2, 7);
        EXPECT_EQ(BitmapRowBytes(width), row);
        const Bytes bitmap = BuildDisplayBitmap(picture);
        ASSERT_EQ(bitmap.size(), 40 + 4 * 256 + 2 * row);
        const Bytes lastRow(bitmap.end() - static_cast<long>(row), bitmap.end());
        Bytes expected(row, 0);
        std::fill_n(expected.begin(), width, 7);
        EXPECT_EQ(lastRow, expected);
    }
}

} // namespace
} // namespace zov
