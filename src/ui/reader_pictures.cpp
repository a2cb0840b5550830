/*
 * Turns a stored picture name into an image, or into a sentence saying why there is none. Get
 * finds the file, compares its time and size with what it holds, and calls LoadReaderPicture only
 * when they differ. Begin separates one round of Get calls from the next and drops what the round
 * before left unused.
 */
#include "ui/reader_pictures.h"

#include "image/gif_picture.h"
#include "publish/png_check.h"
#include "source/source_error.h"
#include "source/whole_file.h"
#include "ui/gif_image.h"
#include "ui/latin1.h"

#include <QBuffer>
#include <QImageReader>

#include <span>

namespace zov::ui {
namespace {

namespace fs = std::filesystem;

QString Named(std::string_view stored)
{
    return QStringLiteral("Picture \"") + ToQt(stored) + QLatin1Char('"');
}

ReaderPicture NotShown(std::string_view stored, const QString& reason)
{
    return {{}, Named(stored) + QStringLiteral(" not shown: ") + reason};
}

} // namespace

void ReaderPictures::Begin(const fs::path& folder)
{
    finder_.emplace(folder);
    // The marks are read before they are cleared; the other way round every file would go. A
    // picture used in round 1 but not in round 2 is dropped by the Begin of round 3.
    std::erase_if(files_, [](const auto& entry) { return !entry.second.used; });
    for (auto& entry : files_)
        entry.second.used = false;
}

ReaderPicture ReaderPictures::Get(std::string_view stored, PictureFormat format)
{
    if (!finder_)
        finder_.emplace(fs::path());
    if (stored.empty())
        return {{}, QStringLiteral("No picture file named")};
    const fs::path path = finder_->Find(stored);
    if (path.empty())
        return {{}, Named(stored) + QStringLiteral(" not found")};
    std::error_code error;
    const auto time = fs::last_write_time(path, error);
    const std::uintmax_t size = error ? 0 : fs::file_size(path, error);
    // The format is part of the key, because the same file read as a GIF and as a PNG gives
    // different results. A failed load is kept like an image, and is tried again once the time or
    // size changes or cannot be read.
    auto [slot, added] = files_.try_emplace({path.string(), format});
    Loaded& loaded = slot->second;
    if (added || error || loaded.time != time || loaded.size != size) {
        loaded.time = time;
        loaded.size = size;
        loaded.picture = LoadReaderPicture(path, stored, format);
    }
    loaded.used = true;
    return loaded.picture;
}

ReaderPicture LoadReaderPicture(const fs::path& path, std::string_view stored, PictureFormat format)
{
    // Asked first so that a huge file is not read into memory just to be refused. An error here is
    // passed over: the read below reports its own.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > ReaderPictures::kMaxFileBytes)
        return NotShown(stored, QStringLiteral("the file is larger than %1 MB")
                                    .arg(ReaderPictures::kMaxFileBytes >> 20));
    FileBytes file;
    try {
        file = ReadWholeFile(path.string());
    } catch (const SourceError& failure) {
        return NotShown(stored, ToQt(failure.what()));
    }
    if (file.size() > ReaderPictures::kMaxFileBytes) // it grew since
        return NotShown(stored, QStringLiteral("the file is larger than %1 MB")
                                    .arg(ReaderPictures::kMaxFileBytes >> 20));
    const std::string_view view = file.view();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(view.data()),
                                              view.size());
    ReaderPicture picture;
    if (format == PictureFormat::Gif) {
        const GifDecodeResult decoded = DecodeGif(bytes);
        if (decoded.status != GifStatus::Ok)
            return NotShown(stored, ToQt(GifStatusMessage(decoded.status)));
        picture.image = GifImage(decoded.picture);
    } else {
        const PngCheck checked = CheckPng(bytes);
        if (!checked.ok)
            return NotShown(stored, ToQt(checked.reason));
        // fromRawData copies nothing, so `file` has to outlive the buffer and the reader.
        QByteArray data = QByteArray::fromRawData(view.data(), static_cast<qsizetype>(view.size()));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        // The limit is in megabytes of decoded image: a small file can unpack to a very large one,
        // and read() then returns a null image.
        reader.setAllocationLimit(ReaderPictures::kAllocationLimitMb);
        picture.image = reader.read();
        if (picture.image.isNull())
            return NotShown(stored, reader.errorString());
    }
    // Reached with a null image only for a GIF that decoded well but gave no QImage; the PNG
    // branch has returned by then.
    if (picture.image.isNull())
        return NotShown(stored, QStringLiteral("out of memory"));
    return picture;
}

} // namespace zov::ui
