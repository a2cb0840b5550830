#pragma once

// What can be checked of a PNG picture without decoding it: its chunks, their checksums, and a
// header that a browser or an image reader would take.

#include <cstdint>
#include <span>
#include <string>

namespace zov {

struct PngCheck
{
    bool ok = false;
    std::string reason; // why not, when not ok
    int width = 0;
    int height = 0;
};

// Accepts the bytes when they begin with the PNG signature and run through chunks up to IEND,
// each complete and with a correct CRC; the first is an IHDR of 13 bytes with a size of 1 to
// kGifMaxPixels pixels and a valid combination of bit depth, colour type, compression, filter
// and interlace method; a palette comes before the data when the colour type needs one, and
// there is at least one IDAT chunk. Bytes after IEND are ignored, as readers ignore them. The
// compressed pixel data itself is not inflated.
PngCheck CheckPng(std::span<const std::uint8_t> bytes);

// The CRC-32 of PNG chunks (and of zlib, gzip): polynomial 0xEDB88320, bits reflected.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

} // namespace zov
