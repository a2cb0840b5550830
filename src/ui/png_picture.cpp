#include "ui/png_picture.h"

#include "editing/media_files.h"
#include "image/gif_decoder.h"

#include <QFile>
#include <QImageReader>

#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zov::ui {
namespace {

constexpr const char* kDoesNotExist = "The specified file does not exist.";
constexpr const char* kNotPng = "The specified file does not appear to be in PNG format.";
constexpr const char* kTooLarge = "The specified picture is too large to be shown.";

// The largest picture at eight bytes a pixel (16-bit channels with alpha), in megabytes, for
// Qt's own check of what a reader may allocate.
constexpr int kAllocationLimitMb = static_cast<int>(kGifMaxPixels * 8 / (1024 * 1024));

PngPicture Problem(const char* text)
{
    return {QImage(), text};
}

} // namespace

PngPicture ReadPngPicture(std::string_view stored)
{
    if (stored.empty())
        return {};
    const std::string path = StoredFilePath(stored).string();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Problem(kDoesNotExist);
    struct stat status
    {
    };
    QFile file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Problem(kDoesNotExist);
    }

    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead())
        return Problem(kNotPng);
    // The header's size, before a pixel is decoded: a forged one is refused, not allocated.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return Problem(kNotPng);
    if (std::uint64_t(size.width()) * std::uint64_t(size.height()) > kGifMaxPixels)
        return Problem(kTooLarge);
    reader.setAllocationLimit(kAllocationLimitMb);
    PngPicture picture;
    if (!reader.read(&picture.image) || picture.image.isNull())
        return Problem(kNotPng);
    return picture;
}

} // namespace zov::ui
