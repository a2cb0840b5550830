#pragma once

// GIF files made byte by byte for the decoder tests.

#include "support/files.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zov::test {

using Bytes = std::vector<std::uint8_t>;

// LZW codes packed lowest bit first, each at the width the decoder reads it with: root bits + 1
// after a clear code, one more each time the table's next free entry reaches 2 to that width,
// at most 12. The first code after a clear adds no entry, an end code neither.
inline Bytes PackCodes(unsigned rootBits, const std::vector<unsigned>& codes)
{
    const unsigned clear = 1u << rootBits;
    unsigned size = rootBits + 1, next = clear + 2;
    bool first = true;
    Bytes out;
    std::uint32_t bits = 0;
    unsigned count = 0;
    for (unsigned code : codes) {
        bits |= code << count;
        count += size;
        while (count >= 8) {
            out.push_back(static_cast<std::uint8_t>(bits));
            bits >>= 8;
            count -= 8;
        }
        if (code == clear) {
            size = rootBits + 1;
            next = clear + 2;
            first = true;
        } else if (code != clear + 1) {
            if (!first && next < 4096 && ++next == 1u << size && size < 12)
                ++size;
            first = false;
        }
    }
    if (count > 0)
        out.push_back(static_cast<std::uint8_t>(bits));
    return out;
}

// Codes at widths given one by one: {code, bits} pairs.
inline Bytes PackBits(std::initializer_list<std::pair<unsigned, unsigned>> codes)
{
    Bytes out;
    std::uint32_t bits = 0;
    unsigned count = 0;
    for (auto [code, size] : codes) {
        bits |= code << count;
        count += size;
        while (count >= 8) {
            out.push_back(static_cast<std::uint8_t>(bits));
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        out.push_back(static_cast<std::uint8_t>(bits));
    return out;
}

struct GifLayout
{
    std::string signature = "GIF87a";
    int colourBits = 2;
    bool globalTable = true;
    Bytes beforeImage; // e.g. an extension block between the colour table and the image
    unsigned width = 1;
    unsigned height = 1;
    std::uint8_t imageFlags = 0;
    int minimumCodeSize = -1; // -1: the colour bits, at least 2
    Bytes data;               // the LZW bytes, cut into sub-blocks
    std::size_t blockSize = 255;
    bool terminated = true; // the empty sub-block and the trailer follow the data
};

// Colour i of every made file: red i, green 255 - i, blue 3 i.
inline Bytes BuildGif(const GifLayout& gif)
{
    Bytes out(gif.signature.begin(), gif.signature.end());
    auto put16 = [&](unsigned value) {
        out.push_back(static_cast<std::uint8_t>(value));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    put16(gif.width);
    put16(gif.height);
    out.push_back(static_cast<std::uint8_t>((gif.globalTable ? 0x80 : 0) | (gif.colourBits - 1)));
    out.push_back(0);
    out.push_back(0);
    if (gif.globalTable) {
        for (int i = 0; i < 1 << gif.colourBits; ++i) {
            out.push_back(static_cast<std::uint8_t>(i));
            out.push_back(static_cast<std::uint8_t>(255 - i));
            out.push_back(static_cast<std::uint8_t>(3 * i));
        }
    }
    out.insert(out.end(), gif.beforeImage.begin(), gif.beforeImage.end());
    out.push_back(0x2C);
    put16(0);
    put16(0);
    put16(gif.width);
    put16(gif.height);
    out.push_back(gif.imageFlags);
    const int minimum =
        gif.minimumCodeSize >= 0 ? gif.minimumCodeSize : std::max(gif.colourBits, 2);
    out.push_back(static_cast<std::uint8_t>(minimum));
    for (std::size_t at = 0; at < gif.data.size(); at += gif.blockSize) {
        const std::size_t n = std::min(gif.blockSize, gif.data.size() - at);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), gif.data.begin() + static_cast<std::ptrdiff_t>(at),
                   gif.data.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    if (gif.terminated) {
        out.push_back(0);
        out.push_back(0x3B);
    }
    return out;
}

inline Bytes ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A fresh empty folder for one test, removed with the object.
using TempFolder = TestFolder;

} // namespace zov::test
