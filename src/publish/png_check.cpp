/*
 * Checks the structure of a PNG held in memory and reads its size, without decompressing the pixel
 * data. CheckPng walks the chunks from the signature to IEND, testing bounds, checksum and type
 * letters before it looks at what a chunk means. A few flags carried from chunk to chunk enforce
 * the order, and any failure ends in the same refusal message.
 */
#include "publish/png_check.h"

#include "image/gif_decoder.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zov {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::string_view kNotPng = "The specified file does not appear to be in PNG format.";

// Each entry is the CRC of one byte value, worked out bit by bit with the reflected CRC-32
// polynomial, so that Crc32 can take a whole byte per step.
constexpr std::array<std::uint32_t, 256> MakeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

std::uint32_t Big32(const std::uint8_t* at)
{
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) |
           (std::uint32_t{at[2]} << 8) | std::uint32_t{at[3]};
}

bool ValidDepth(std::uint8_t colourType, std::uint8_t depth)
{
    switch (colourType) {
    case 0: // grey
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: // palette
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2: // colour
    case 4: // grey and alpha
    case 6: // colour and alpha
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

bool IsLetter(std::uint8_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

PngCheck Refused()
{
    return {false, std::string(kNotPng), 0, 0};
}

} // namespace

// The inversion on entry undoes the one on exit, so passing an earlier result as `crc` continues
// it over further bytes.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc)
{
    crc = ~crc;
    for (std::uint8_t byte : bytes)
        crc = kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

PngCheck CheckPng(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        return Refused();
    std::size_t at = kSignature.size();
    PngCheck result;
    bool first = true, palette = false, data = false, dataEnded = false;
    std::uint8_t colourType = 0;
    while (true) {
        // Twelve bytes are the least a chunk takes: length, type and checksum, four each. `at`
        // never passes the end, so the subtraction cannot wrap.
        if (bytes.size() - at < 12)
            return Refused(); // the file ends before IEND
        const std::uint32_t length = Big32(&bytes[at]);
        // The length is compared with what remains rather than added to `at`, so a huge value
        // cannot overflow; the reads below rely on this test.
        if (length > 0x7FFFFFFFu || bytes.size() - at - 12 < length)
            return Refused();
        const std::span<const std::uint8_t> typed = bytes.subspan(at + 4, 4 + length);
        // The checksum covers the type and the body, but not the length field.
        if (Crc32(typed) != Big32(&bytes[at + 8 + length]))
            return Refused();
        const std::string_view type(reinterpret_cast<const char*>(typed.data()), 4);
        for (char c : type)
            if (!IsLetter(static_cast<std::uint8_t>(c)))
                return Refused();
        const std::uint8_t* body = typed.data() + 4;
        at += 12 + length;

        // Refuses both a first chunk other than IHDR and a second IHDR.
        if (first != (type == "IHDR"))
            return Refused();
        if (type == "IHDR") {
            first = false;
            if (length != 13)
                return Refused();
            // Both sides are held below 2^31, so they fit an int and their 64-bit product cannot
            // overflow.
            const std::uint32_t width = Big32(body), height = Big32(body + 4);
            colourType = body[9];
            if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu ||
                std::uint64_t{width} * height > kGifMaxPixels || !ValidDepth(colourType, body[8]) ||
                body[10] != 0 || body[11] != 0 || body[12] > 1)
                return Refused();
            result.width = static_cast<int>(width);
            result.height = static_cast<int>(height);
        } else if (type == "PLTE") {
            // A palette comes at most once, before the data and not with the grey types; its
            // entries take three bytes each, 256 at most.
            if (data || palette || colourType == 0 || colourType == 4 || length == 0 ||
                length % 3 != 0 || length > 3 * 256)
                return Refused();
            palette = true;
        } else if (type == "IDAT") {
            if (dataEnded || (colourType == 3 && !palette))
                return Refused();
            data = true;
        } else if (type == "IEND") {
            if (!data || length != 0)
                return Refused();
            result.ok = true;
            return result;
        } else if (type[0] >= 'A' && type[0] <= 'Z') {
            return Refused(); // a critical chunk no reader knows
        }
        // With IDAT, tEXt, IDAT the flag is set at tEXt, and the second IDAT is refused.
        if (data && type != "IDAT")
            dataEnded = true; // the data chunks stand together
    }
}

} // namespace zov
