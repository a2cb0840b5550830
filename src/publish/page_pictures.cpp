/*
 * Maps a picture name from the outline to a checked, ready-to-embed data URI. Get has the finder
 * turn the name into a path, then loads that path at its first use and keeps the outcome, refusals
 * included, for later calls. LoadPagePicture reads the file, checks it by format and encodes it
 * only once the check has passed.
 */
#include "publish/page_pictures.h"

#include "image/gif_picture.h"
#include "publish/html_text.h"
#include "publish/png_check.h"
#include "source/source_error.h"
#include "source/whole_file.h"

#include <span>

namespace zov {

const PagePicture& PagePictures::Get(std::string_view stored, PictureFormat format)
{
    const std::filesystem::path path = finder_.Find(stored);
    if (path.empty())
        return missing_;
    // The format is part of the key because the verdict depends on it: one file asked for as Gif
    // and as Png is checked separately for each. Map nodes do not move, so references given out
    // earlier survive this insertion.
    auto [slot, added] = files_.try_emplace({path.string(), format});
    if (added)
        slot->second = LoadPagePicture(path, format);
    return slot->second;
}

PagePicture LoadPagePicture(const std::filesystem::path& path, PictureFormat format)
{
    PagePicture picture;
    // Set first so that each early return below already carries the right status and only needs a
    // reason.
    picture.status = PagePicture::Status::Refused;
    FileBytes file;
    try {
        file = ReadWholeFile(path.string());
    } catch (const SourceError& error) {
        picture.reason = error.what();
        return picture;
    }
    const std::string_view view = file.view();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(view.data()),
                                              view.size());
    if (format == PictureFormat::Gif) {
        const GifDecodeResult decoded = DecodeGif(bytes);
        if (decoded.status != GifStatus::Ok) {
            picture.reason = GifStatusMessage(decoded.status);
            return picture;
        }
        picture.width = decoded.picture.width;
        picture.height = decoded.picture.height;
    } else {
        const PngCheck checked = CheckPng(bytes);
        if (!checked.ok) {
            picture.reason = checked.reason;
            return picture;
        }
        picture.width = checked.width;
        picture.height = checked.height;
    }
    picture.status = PagePicture::Status::Shown;
    picture.dataUri =
        format == PictureFormat::Gif ? "data:image/gif;base64," : "data:image/png;base64,";
    AppendBase64(picture.dataUri, view);
    return picture;
}

} // namespace zov
