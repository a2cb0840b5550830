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

// Pictures up to this size are decoded whole; of larger ones only the first pixels, which keeps
// each run short without missing anything: past the data's end every pixel is 0 anyway.
constexpr std::size_t kWholePixels = std::size_t{1} << 18;
constexpr std::size_t kPiecePixels = std::size_t{1} << 14;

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

    std::vector<std::uint8_t> whole;
    if (pixels <= kWholePixels) {
        const zov::GifDecodeResult result = zov::DecodeGif(bytes);
        if (result.status != zov::GifStatus::Ok || result.picture.indices.size() != pixels ||
            result.picture.colours.size() != colours)
            Fail("DecodeGif disagrees with the header steps");
        whole = result.picture.indices;
        const std::size_t bitmap = zov::BuildDisplayBitmap(result.picture).size();
        if (bitmap != zov::kBitmapHeaderSize + 4 * colours +
                          zov::BitmapRowBytes(result.picture.width) *
                              static_cast<std::size_t>(result.picture.height))
            Fail("bitmap of the wrong size");
    } else {
        whole.resize(kPiecePixels);
        zov::GifDecoder first;
        ReadHeaders(first, bytes);
        first.StartImage();
        first.ReadPixels(whole);
    }
    for (std::uint8_t index : whole) {
        if (index >= colours)
            Fail("index outside the colour table");
    }

    // The same pixels in pieces whose sizes come from the input's last bytes, every other
    // piece pixel by pixel.
    decoder.StartImage();
    const std::size_t count = std::min(whole.size(), kPiecePixels);
    std::vector<std::uint8_t> pieces(count);
    for (std::size_t at = 0, piece = 0; at < count; ++piece) {
        const std::size_t length = std::min<std::size_t>(
            count - at, 1 + data[size - 1 - piece % std::min<std::size_t>(size, 8)]);
        if (piece % 2 == 0) {
            for (std::size_t i = 0; i < length; ++i)
                pieces[at + i] = decoder.NextPixel();
        } else {
            decoder.ReadPixels(std::span(pieces).subspan(at, length));
        }
        at += length;
    }
    if (!std::equal(pieces.begin(), pieces.end(), whole.begin()))
        Fail("pixels in pieces differ from the whole picture");
    decoder.Close();
    return 0;
}
