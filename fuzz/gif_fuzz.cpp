// Any bytes as a GIF file: the decoder never reads or writes outside its buffers, never
// allocates more than the largest picture takes, gives only indices inside the colour table,
// and gives the same pixels whether they are asked for all at once, one by one or in pieces.

#include "image/display_bitmap.h"
#include "image/gif_decoder.h"
#include "image/gif_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

// Pictures up to this size are read in every way; of larger ones only the first pixels, in
// pieces. The code paths are the same, and short runs let the fuzzer try far more inputs.
constexpr std::size_t kWholePixels = std::size_t{1} << 14;
constexpr std::size_t kPiecePixels = std::size_t{1} << 12;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "gif fuzz: %s\n", what);
    std::abort();
}

bool ReadHeaders(zov::GifDecoder& decoder, std::span<const std::uint8_t> bytes)
{
    return decoder.Open(bytes) == zov::GifStatus::Ok && decoder.ReadScreenDescriptor() &&
           decoder.ReadImageDescriptor();
}

// Pixels of the decoder's picture: `count` of them, in pieces whose lengths come from `lengths`,
// every other piece pixel by pixel.
std::vector<std::uint8_t> ReadInPieces(std::span<const std::uint8_t> bytes, std::size_t count,
                                       std::span<const std::uint8_t> lengths)
{
    zov::GifDecoder decoder;
    ReadHeaders(decoder, bytes);
    decoder.StartImage();
    std::vector<std::uint8_t> pixels(count);
    for (std::size_t at = 0, piece = 0; at < count; ++piece) {
        const std::size_t length =
            std::min<std::size_t>(count - at, 1u + lengths[piece % lengths.size()]);
        if (piece % 2 == 0) {
            for (std::size_t i = 0; i < length; ++i)
                pixels[at + i] = decoder.NextPixel();
        } else {
            decoder.ReadPixels(std::span(pixels).subspan(at, length));
        }
        at += length;
    }
    return pixels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    zov::GifDecoder decoder;
    if (!ReadHeaders(decoder, bytes)) {
        if (zov::DecodeGif(bytes).status == zov::GifStatus::Ok)
            Fail("DecodeGif accepts what the header steps refuse");
        return 0;
    }
    const std::size_t pixels = static_cast<std::size_t>(decoder.PictureWidth()) *
                               static_cast<std::size_t>(decoder.PictureHeight());
    if (pixels == 0 || pixels > zov::kGifMaxPixels)
        Fail("picture size outside the accepted range");
    const std::size_t colours = decoder.Colours().size();
    const auto lengths = bytes.last(8);

    if (pixels > kWholePixels) {
        for (std::uint8_t index : ReadInPieces(bytes, kPiecePixels, lengths)) {
            if (index >= colours)
                Fail("index outside the colour table");
        }
        return 0;
    }

    const zov::GifDecodeResult result = zov::DecodeGif(bytes);
    if (result.status != zov::GifStatus::Ok || result.picture.indices.size() != pixels ||
        result.picture.colours.size() != colours)
        Fail("DecodeGif disagrees with the header steps");
    const std::vector<std::uint8_t>& whole = result.picture.indices;
    for (std::uint8_t index : whole) {
        if (index >= colours)
            Fail("index outside the colour table");
    }
    const std::size_t bitmap = zov::BuildDisplayBitmap(result.picture).size();
    if (bitmap != zov::kBitmapHeaderSize + 4 * colours +
                      zov::BitmapRowBytes(result.picture.width) *
                          static_cast<std::size_t>(result.picture.height))
        Fail("bitmap of the wrong size");

    // A few pixels one by one, then the whole picture's worth at once, then one more: the same
    // pixels as in pieces.
    const std::size_t first = std::min<std::size_t>(pixels, data[size - 1]);
    std::vector<std::uint8_t> mixed;
    decoder.StartImage();
    for (std::size_t i = 0; i < first; ++i)
        mixed.push_back(decoder.NextPixel());
    const std::vector<std::uint8_t> rest = decoder.ReadPicture();
    mixed.insert(mixed.end(), rest.begin(), rest.end());
    mixed.push_back(decoder.NextPixel());
    decoder.Close();
    const std::vector<std::uint8_t> pieces = ReadInPieces(bytes, mixed.size(), lengths);
    if (mixed != pieces)
        Fail("pixels read in different ways differ");
    if (!std::equal(whole.begin(), whole.end(), pieces.begin()))
        Fail("DecodeGif differs from pixels read in pieces");
    return 0;
}
