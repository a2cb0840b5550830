#pragma once

// The displayable form of a decoded picture: a device-independent bitmap with 8 bits per
// pixel, and the same bitmap as a BMP file.

#include "image/gif_picture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zov {

inline constexpr std::size_t kBitmapHeaderSize = 40;
inline constexpr std::size_t kBmpFileHeaderSize = 14;

// Bytes in one stored row: the width padded with zeros to a multiple of 4.
std::size_t BitmapRowBytes(int width);

// The 40-byte header (width, height, 1 plane, 8 bits, no compression, the size of the rows,
// resolutions 0, colours used and important = the picture's colours), the colour table as
// blue, green, red, 0 per entry, then the rows from the bottom row of the picture to the top.
// All numbers little-endian.
std::vector<std::uint8_t> BuildDisplayBitmap(const GifPicture& picture);

// "BM", the file's size, two zero words and the offset of the rows, then the bitmap above.
std::vector<std::uint8_t> BuildBmpFile(const GifPicture& picture);

} // namespace zov
