#pragma once

// PNG files made byte by byte for the tests: chunks with their CRCs, the pixels in stored
// (uncompressed) deflate blocks, so that every byte is the test's own.

#include "image/gif_builder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zov::test {

// The CRC of PNG chunks, bit by bit: slow and plain, and none of the code it checks.
inline std::uint32_t PlainCrc(const Bytes& bytes, std::size_t from, std::size_t to)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < to; ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void PutBig32(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline void PutChunk(Bytes& out, const std::string& type, const Bytes& data)
{
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typed = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, PlainCrc(out, typed, out.size()));
}

// The bytes as a zlib stream of stored blocks.
inline Bytes StoredZlib(const Bytes& raw)
{
    Bytes out{0x78, 0x01};
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(n));
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        out.push_back(static_cast<std::uint8_t>(~n));
        out.push_back(static_cast<std::uint8_t>(~n >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(out, (b << 16) | a);
    return out;
}

inline Bytes PngSignature()
{
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
}

inline Bytes PngHeader(std::uint32_t width, std::uint32_t height, std::uint8_t depth = 8,
                       std::uint8_t colourType = 3)
{
    Bytes header;
    PutBig32(header, width);
    PutBig32(header, height);
    header.insert(header.end(), {depth, colourType, 0, 0, 0});
    return header;
}

// A picture of 8-bit palette pixels: four colours in stripes of `stripe` pixels, each row its
// own colour order, so that a picture shows where it is cut.
inline Bytes BuildPng(std::uint32_t width, std::uint32_t height, unsigned stripe = 8)
{
    Bytes out = PngSignature();
    PutChunk(out, "IHDR", PngHeader(width, height));
    PutChunk(out, "PLTE", {200, 60, 40, 240, 200, 60, 50, 120, 200, 250, 250, 240});
    Bytes raw;
    for (std::uint32_t y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        for (std::uint32_t x = 0; x < width; ++x)
            raw.push_back(static_cast<std::uint8_t>((x / stripe + y / stripe) % 4));
    }
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}

// A GIF87a picture of `width` times `height` pixels in four colours, diagonal stripes.
inline Bytes BuildStripedGif(unsigned width, unsigned height)
{
    std::vector<unsigned> codes{4}; // clear
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            if (codes.size() % 2000 == 0)
                codes.push_back(4); // a clear code before the table fills up
            codes.push_back((x / 4 + y / 4) % 4);
        }
    }
    codes.push_back(5); // end
    GifLayout layout;
    layout.width = width;
    layout.height = height;
    layout.data = PackCodes(2, codes);
    return BuildGif(layout);
}

} // namespace zov::test
