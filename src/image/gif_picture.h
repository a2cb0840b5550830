#pragma once

// Whole pictures at once, as the GIFa window and gif2bmp want them.

#include "image/gif_decoder.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace zov {

struct GifPicture
{
    int width = 0;
    int height = 0;
    std::vector<GifColour> colours;    // 2 to the power of the colour bits
    std::vector<std::uint8_t> indices; // width times height, the top row first
};

struct GifDecodeResult
{
    GifStatus status = GifStatus::NotGif;
    GifPicture picture; // empty unless status is Ok
};

struct GifSizeResult
{
    GifStatus status = GifStatus::NotGif;
    int width = 0;
    int height = 0;
};

// The picture's size from the header steps alone; no pixel is decoded.
GifSizeResult ReadGifSize(const std::filesystem::path& path);

// Damaged pixel data is no failure: it gives the pixels it gives, and 0 where it runs out.
GifDecodeResult DecodeGifFile(const std::filesystem::path& path);
GifDecodeResult DecodeGif(std::span<const std::uint8_t> bytes);

} // namespace zov
