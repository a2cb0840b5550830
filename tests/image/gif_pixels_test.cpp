// The LZW pixel data: crafted code streams, ImageMagick's pictures, and the ways data can be
// cut, damaged or read.

#include "gif_builder.h"

#include "image/gif_decoder.h"
#include "image/gif_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zov {
namespace {

using test::BuildGif;
using test::Bytes;
using test::GifLayout;
using test::PackBits;
using test::PackCodes;

const std::filesystem::path kData = ZOV_IMAGE_DATA_DIR;

// The picture's pixels one call of NextPixel at a time, as the step-by-step interface gives them.
Bytes DecodeOneByOne(const Bytes& file)
{
    GifDecoder decoder;
    if (decoder.Open(file) != GifStatus::Ok || !decoder.ReadScreenDescriptor() ||
        !decoder.ReadImageDescriptor())
        return {};
    decoder.StartImage();
    Bytes pixels(static_cast<std::size_t>(decoder.PictureWidth()) *
                 static_cast<std::size_t>(decoder.PictureHeight()));
    for (std::uint8_t& pixel : pixels)
        pixel = decoder.NextPixel();
    return pixels;
}

// One row of pixels, as many as expected, from the given data.
struct StreamCase
{
    const char* name;
    int colourBits;
    int minimumCodeSize; // the byte in the file
    Bytes data;
    Bytes expected;
    bool terminated = true; // the empty sub-block and the trailer follow
    std::size_t dropAtEnd = 0;
};

TEST(GifPixels, CraftedCodeStreams)
{
    // With two root bits: clear 4, end 5, the first entry 6, 4-bit codes once entry 7 is made.
    // clang-format off
    const StreamCase cases[] = {
        {"literals and an entry", 2, 2, PackCodes(2, {4, 1, 2, 6, 3, 5}), {1, 2, 1, 2, 3}},
        // 7 and then 9 are next code: the old code's string and its first pixel.
        {"code equal to next code", 2, 2, PackCodes(2, {4, 2, 1, 7, 6, 9, 5}),
         {2, 1, 1, 1, 2, 1, 2, 1, 2}},
        {"no clear code first", 2, 2, PackCodes(2, {1, 2, 6, 5}), {1, 2, 1, 2}},
        {"clear code twice", 2, 2, PackCodes(2, {4, 4, 1, 2, 5}), {1, 2}},
        // The clear code comes at 4 bits and takes the codes back to 3 bits and a new table.
        {"clear code after the codes widened", 2, 2, PackCodes(2, {4, 1, 2, 3, 0, 4, 3, 2, 6, 5}),
         {1, 2, 3, 0, 3, 2, 3, 2}},
        // Entry 6 is 1 2, although a 0 came between them.
        {"early end code, more codes after it", 2, 2, PackCodes(2, {4, 1, 5, 2, 3, 6, 5}),
         {1, 0, 2, 3, 1, 2}},
        {"early end code, then the data ends", 2, 2, PackCodes(2, {4, 1, 5}), {1, 0, 0, 0}},
        // 7 is beyond next code 6: taken as next code.
        {"code beyond next code", 2, 2, PackCodes(2, {4, 1, 7, 6, 5}), {1, 1, 1, 1, 1}},
        {"first code beyond the table", 2, 2, PackBits({{4, 3}, {7, 3}, {2, 3}, {6, 3}}),
         {0, 2, 2, 2}},
        // Two colours but root codes 0 to 7: those beyond the colour table give 0.
        {"root code beyond the colour table", 1, 3, PackCodes(3, {8, 5, 1, 10, 9}), {0, 1, 0, 1}},
        {"two colours, minimum code size 2", 1, 2, PackCodes(2, {4, 1, 0, 1, 6, 5}),
         {1, 0, 1, 1, 0}},
        {"four colours, minimum code size 8", 2, 8, PackCodes(8, {256, 3, 1, 258, 257}),
         {3, 1, 3, 1}},
        {"minimum code size 0 falls back", 4, 0, PackCodes(4, {16, 9, 15, 18, 17}), {9, 15, 9, 15}},
        {"minimum code size 1 falls back", 4, 1, PackCodes(4, {16, 9, 15, 18, 17}), {9, 15, 9, 15}},
        {"minimum code size 9 falls back", 4, 9, PackCodes(4, {16, 9, 15, 18, 17}), {9, 15, 9, 15}},
        {"minimum code size 255 falls back", 4, 255, PackCodes(4, {16, 9, 15, 18, 17}),
         {9, 15, 9, 15}},
        {"no data", 2, 2, {}, {0, 0}},
        {"no empty sub-block, no trailer", 2, 2, PackCodes(2, {4, 1, 2}), {1, 2, 0, 0}, false},
        // The file ends one byte short of its sub-block: code 2 loses its last bit.
        {"sub-block longer than the file", 2, 2, PackCodes(2, {4, 1, 2, 3, 0}), {1, 0, 0, 0},
         true, 3},
        {"file ends before the minimum code size", 2, 2, {}, {0, 0, 0}, false, 1},
    };
    // clang-format on
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        GifLayout gif;
        gif.colourBits = c.colourBits;
        gif.minimumCodeSize = c.minimumCodeSize;
        gif.width = static_cast<unsigned>(c.expected.size());
        gif.data = c.data;
        gif.terminated = c.terminated;
        Bytes file = BuildGif(gif);
        file.resize(file.size() - c.dropAtEnd);
        const GifDecodeResult result = DecodeGif(file);
        ASSERT_EQ(result.status, GifStatus::Ok);
        EXPECT_EQ(result.picture.indices, c.expected);
        EXPECT_EQ(DecodeOneByOne(file), c.expected);
    }
}

TEST(GifPixels, FullTableKeepsTwelveBitCodesAndAddsNoEntries)
{
    // After the clear code, 4091 root codes fill entries 6 to 4095; entry e is then the two
    // pixels of root codes e - 6 and e - 5.
    std::vector<unsigned> codes{4};
    Bytes expected;
    for (unsigned i = 0; i < 4091; ++i) {
        const unsigned pixel = (i * 7 + i / 3) % 4;
        codes.push_back(pixel);
        expected.push_back(static_cast<std::uint8_t>(pixel));
    }
    const Bytes roots = expected;
    for (unsigned code : {4095u, 6u, 3u, 4095u, 2000u}) {
        codes.push_back(code);
        if (code < 4)
            expected.push_back(static_cast<std::uint8_t>(code));
        else
            expected.insert(expected.end(), {roots[code - 6], roots[code - 5]});
    }
    codes.push_back(5);

    GifLayout gif;
    gif.width = static_cast<unsigned>(expected.size());
    gif.data = PackCodes(2, codes);
    const Bytes file = BuildGif(gif);
    const GifDecodeResult result = DecodeGif(file);
    ASSERT_EQ(result.status, GifStatus::Ok);
    EXPECT_EQ(result.picture.indices, expected);
    EXPECT_EQ(DecodeOneByOne(file), expected);
}

// An ImageMagick GIF87a file, decoded, against the pixels ImageMagick reads from it.
TEST(GifPixels, ImageMagickPictures)
{
    struct Case
    {
        const char* name;
        int width, height, colours;
    };
    const Case cases[] = {
        {"two-colour-7x5", 7, 5, 2},      // minimum code size 2 for one colour bit
        {"plasma-16-64x48", 64, 48, 16},  // 5-bit codes widening to 12
        {"noise-256-96x64", 96, 64, 256}, // the table fills and is cleared
        {"three-wide-3x5", 3, 5, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GifDecodeResult result = DecodeGifFile(kData / (std::string(c.name) + ".gif"));
        ASSERT_EQ(result.status, GifStatus::Ok);
        const GifPicture& picture = result.picture;
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        ASSERT_EQ(picture.colours.size(), static_cast<std::size_t>(c.colours));
        Bytes rgb;
        for (std::uint8_t index : picture.indices) {
            const GifColour colour = picture.colours.at(index);
            rgb.insert(rgb.end(), {colour.red, colour.green, colour.blue});
        }
        EXPECT_EQ(rgb, test::ReadFileBytes(kData / (std::string(c.name) + ".rgb")));
    }
}

// The file's LZW data joined from its sub-blocks, and everything before it.
struct Split
{
    Bytes head; // up to and including the minimum code size byte
    Bytes data;
};

Split SplitAtData(const Bytes& file)
{
    const std::size_t colours = std::size_t{1} << ((file.at(10) & 7) + 1);
    const std::size_t start = 13 + 3 * colours + 10 + 1;
    Split split{Bytes(file.begin(), file.begin() + static_cast<long>(start)), {}};
    for (std::size_t at = start; file.at(at) != 0; at += 1 + file[at])
        split.data.insert(split.data.end(), file.begin() + static_cast<long>(at + 1),
                          file.begin() + static_cast<long>(at + 1 + file[at]));
    return split;
}

TEST(GifPixels, SubBlockSizesDoNotMatter)
{
    const Bytes original = test::ReadFileBytes(kData / "noise-256-96x64.gif");
    const GifDecodeResult expected = DecodeGif(original);
    ASSERT_EQ(expected.status, GifStatus::Ok);
    const Split split = SplitAtData(original);
    for (std::size_t blockSize : {1u, 2u, 3u, 7u, 254u}) {
        SCOPED_TRACE(blockSize);
        Bytes file = split.head;
        for (std::size_t at = 0; at < split.data.size(); at += blockSize) {
            const std::size_t n = std::min(blockSize, split.data.size() - at);
            file.push_back(static_cast<std::uint8_t>(n));
            file.insert(file.end(), split.data.begin() + static_cast<long>(at),
                        split.data.begin() + static_cast<long>(at + n));
        }
        file.insert(file.end(), {0, 0x3B});
        EXPECT_EQ(DecodeGif(file).picture.indices, expected.picture.indices);
    }
}

TEST(GifPixels, TruncatedDataKeepsWhatItHadThenGivesZeros)
{
    const Bytes original = test::ReadFileBytes(kData / "plasma-16-64x48.gif");
    const Bytes whole = DecodeGif(original).picture.indices;
    for (std::size_t keep : {original.size() / 2, original.size() - 40}) {
        SCOPED_TRACE(keep);
        const Bytes cut(original.begin(), original.begin() + static_cast<long>(keep));
        const Bytes pixels = DecodeGif(cut).picture.indices;
        ASSERT_EQ(pixels.size(), whole.size());
        std::size_t same = 0;
        while (same < pixels.size() && pixels[same] == whole[same])
            ++same;
        EXPECT_GT(same, pixels.size() / 4);
        for (std::size_t i = same; i < pixels.size(); ++i)
            ASSERT_EQ(pixels[i], 0) << "pixel " << i << " of " << same << " kept";
    }
}

TEST(GifPixels, PixelByPixelGivesTheWholePicture)
{
    const Bytes file = test::ReadFileBytes(kData / "noise-256-96x64.gif");
    const Bytes whole = DecodeGif(file).picture.indices;
    for (std::size_t chunk : {1u, 2u, 7u, 100u}) {
        SCOPED_TRACE(chunk);
        GifDecoder decoder;
        ASSERT_EQ(decoder.Open(file), GifStatus::Ok);
        ASSERT_TRUE(decoder.ReadScreenDescriptor() && decoder.ReadImageDescriptor());
        decoder.StartImage();
        Bytes pixels(whole.size());
        for (std::size_t at = 0; at < pixels.size(); at += chunk) {
            if (chunk == 1)
                pixels[at] = decoder.NextPixel();
            else
                decoder.ReadPixels(
                    std::span(pixels).subspan(at, std::min(chunk, pixels.size() - at)));
        }
        EXPECT_EQ(pixels, whole);
        EXPECT_EQ(decoder.NextPixel(), 0); // the end code after the last pixel
        decoder.Close();
    }
}

TEST(GifPixels, FileLargerThanTheReadBufferReadsAsFromMemory)
{
    // 512 by 512 pixels of 8-bit root codes, a clear code every 250 codes: about 300 kB.
    std::vector<unsigned> codes;
    Bytes expected;
    std::uint32_t seed = 12345;
    for (unsigned i = 0; i < 512 * 512; ++i) {
        if (i % 250 == 0)
            codes.push_back(256);
        seed = seed * 1103515245 + 12345;
        const unsigned pixel = (seed >> 16) & 0xFF;
        codes.push_back(pixel);
        expected.push_back(static_cast<std::uint8_t>(pixel));
    }
    codes.push_back(257);
    GifLayout gif;
    gif.colourBits = 8;
    gif.width = gif.height = 512;
    gif.data = PackCodes(8, codes);
    const Bytes file = BuildGif(gif);

    test::TempFolder folder("large");
    test::WriteFileBytes(folder / "large.gif", file);
    const GifDecodeResult fromFile = DecodeGifFile(folder / "large.gif");
    ASSERT_EQ(fromFile.status, GifStatus::Ok);
    EXPECT_EQ(fromFile.picture.indices, expected);
    EXPECT_EQ(DecodeGif(file).picture.indices, expected);
}

TEST(GifPixels, LargestPicturesDecode)
{
    GifLayout gif;
    gif.width = gif.height = 8000;
    gif.data = PackCodes(2, {4, 1, 2, 6, 5});
    const GifDecodeResult result = DecodeGif(BuildGif(gif));
    ASSERT_EQ(result.status, GifStatus::Ok);
    const Bytes& pixels = result.picture.indices;
    ASSERT_EQ(pixels.size(), 8000u * 8000u);
    EXPECT_EQ(Bytes(pixels.begin(), pixels.begin() + 5), (Bytes{1, 2, 1, 2, 0}));
    EXPECT_EQ(pixels.back(), 0);
}

} // namespace
} // namespace zov
