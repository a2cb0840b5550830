/*
 * Runs a decoder through its steps to get a whole picture, or just its size, from a GIF. Each call
 * has its own decoder, and a failed step ends it with a status and no picture data.
 */
#include "image/gif_picture.h"

namespace zov {
namespace {

bool ReadHeaders(GifDecoder& decoder)
{
    // The order matters: the decoder refuses the image descriptor until the screen descriptor has
    // been read.
    return decoder.ReadScreenDescriptor() && decoder.ReadImageDescriptor();
}

GifDecodeResult Decode(GifDecoder& decoder, GifStatus opened)
{
    GifDecodeResult result;
    result.status = opened;
    if (opened != GifStatus::Ok)
        return result;
    if (!ReadHeaders(decoder)) {
        result.status = GifStatus::NotGif;
        return result;
    }
    GifPicture& picture = result.picture;
    picture.width = decoder.PictureWidth();
    picture.height = decoder.PictureHeight();
    const auto colours = decoder.Colours();
    // Copied because the span points into the decoder, which ends with the calling function.
    picture.colours.assign(colours.begin(), colours.end());
    // Without this step ReadPicture would return only zeros.
    decoder.StartImage();
    picture.indices = decoder.ReadPicture();
    return result;
}

} // namespace

GifSizeResult ReadGifSize(const std::filesystem::path& path)
{
    GifDecoder decoder;
    GifSizeResult result;
    result.status = decoder.Open(path);
    if (result.status != GifStatus::Ok)
        return result;
    if (!ReadHeaders(decoder)) {
        result.status = GifStatus::NotGif;
        return result;
    }
    result.width = decoder.PictureWidth();
    result.height = decoder.PictureHeight();
    return result;
}

GifDecodeResult DecodeGifFile(const std::filesystem::path& path)
{
    GifDecoder decoder;
    const GifStatus opened = decoder.Open(path);
    return Decode(decoder, opened);
}

GifDecodeResult DecodeGif(std::span<const std::uint8_t> bytes)
{
    GifDecoder decoder;
    // The bytes need to live only until this call returns, since the result holds copies.
    const GifStatus opened = decoder.Open(bytes);
    return Decode(decoder, opened);
}

} // namespace zov
