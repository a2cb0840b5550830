#pragma once

#include "publish/page_pictures.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zov::ui {

// A picture as the reader's preview shows it: the image, or what to say in its place.
struct ReaderPicture
{
    QImage image;    // null when the picture is not shown
    QString problem; // why not: Picture "NAME" not found, ... not shown: REASON
};

// The pictures of the reader's preview, found under the source file's folder as the page finds
// them and refused where the page refuses them: a GIFa picture that the project's decoder cannot
// read whole, a PNG that fails the page's check or that Qt's image reader cannot read within
// its memory limit, and any file larger than kMaxFileBytes. Only regular files are read.
//
// The files of the last look stay loaded while their size and time stay the same, so that
// showing a hunk again after an edit reads nothing.
class ReaderPictures
{
public:
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;
    static constexpr int kAllocationLimitMb = 256;

    // A new look: names are looked up afresh (files may have come or gone since), and the
    // files that the last look did not use are let go.
    void Begin(const std::filesystem::path& folder);
    ReaderPicture Get(std::string_view stored, PictureFormat format);

private:
    struct Loaded
    {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        ReaderPicture picture;
        bool used = false;
    };

    std::optional<PictureFinder> finder_;
    std::map<std::pair<std::string, PictureFormat>, Loaded> files_; // by path found
};

// Reads one picture file as ReaderPictures does; `stored` names it in a problem.
ReaderPicture LoadReaderPicture(const std::filesystem::path& path, std::string_view stored,
                                PictureFormat format);

} // namespace zov::ui
