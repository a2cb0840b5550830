/*
 * Lays out a decoded picture as an 8-bit bitmap, alone or behind a BMP file header. Both builders
 * allocate a zeroed buffer and share one writer, so the size calculation and that writer must
 * agree on header, colour table and padded rows.
 */
#include "image/display_bitmap.h"

#include <algorithm>

namespace zov {
namespace {

void Put16(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t value)
{
    Put16(at, value);
    Put16(at + 2, value >> 16);
}

std::uint32_t U32(std::size_t value)
{
    // Keeps the low 32 bits; a picture within kGifMaxPixels fits, as padding at most quadruples a
    // row.
    return static_cast<std::uint32_t>(value);
}

std::size_t BitmapSize(const GifPicture& picture)
{
    return kBitmapHeaderSize + 4 * picture.colours.size() +
           BitmapRowBytes(picture.width) * static_cast<std::size_t>(picture.height);
}

// Writes the bitmap at `at`, which has room for BitmapSize bytes, all of them zero.
void WriteBitmap(const GifPicture& picture, std::uint8_t* at)
{
    const std::size_t width = static_cast<std::size_t>(picture.width);
    const std::size_t height = static_cast<std::size_t>(picture.height);
    const std::size_t rowBytes = BitmapRowBytes(picture.width);
    const std::size_t colours = picture.colours.size();

    Put32(at, U32(kBitmapHeaderSize));
    Put32(at + 4, U32(width));
    Put32(at + 8, U32(height));
    Put16(at + 12, 1);
    Put16(at + 14, 8);
    Put32(at + 16, 0);
    Put32(at + 20, U32(rowBytes * height));
    Put32(at + 24, 0);
    Put32(at + 28, 0);
    Put32(at + 32, U32(colours));
    Put32(at + 36, U32(colours));

    std::uint8_t* entry = at + kBitmapHeaderSize;
    for (const GifColour& colour : picture.colours) {
        entry[0] = colour.blue;
        entry[1] = colour.green;
        entry[2] = colour.red;
        // The entry's fourth byte is left as the zero already in the buffer, like the padding
        // after each row.
        entry += 4;
    }

    std::uint8_t* rows = entry;
    // Missing indices leave their pixels 0 and surplus ones are ignored.
    const std::size_t pixels = std::min(picture.indices.size(), width * height);
    for (std::size_t y = 0; y * width < pixels; ++y) {
        const std::size_t n = std::min(width, pixels - y * width);
        // For width 5 and height 3 a row takes 8 bytes, so y = 0 lands at offset 16 and y = 2 at
        // 0.
        std::copy_n(picture.indices.data() + y * width, n, rows + (height - 1 - y) * rowBytes);
    }
}

} // namespace

std::size_t BitmapRowBytes(int width)
{
    // Width 5 gives 8 / 4 * 4 = 8; a negative width counts as 0.
    return (static_cast<std::size_t>(std::max(width, 0)) + 3) / 4 * 4;
}

std::vector<std::uint8_t> BuildDisplayBitmap(const GifPicture& picture)
{
    std::vector<std::uint8_t> bitmap(BitmapSize(picture));
    WriteBitmap(picture, bitmap.data());
    return bitmap;
}

std::vector<std::uint8_t> BuildBmpFile(const GifPicture& picture)
{
    const std::size_t size = kBmpFileHeaderSize + BitmapSize(picture);
    std::vector<std::uint8_t> file(size);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file.data() + 2, U32(size));
    // With 256 colours the rows start at 14 + 40 + 1024 = 1078.
    Put32(file.data() + 10,
          U32(kBmpFileHeaderSize + kBitmapHeaderSize + 4 * picture.colours.size()));
    WriteBitmap(picture, file.data() + kBmpFileHeaderSize);
    return file;
}

} // namespace zov
