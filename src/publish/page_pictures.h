#pragma once

// The pictures a page embeds: found under the source file's folder and checked before any
// byte of them goes into the page, so that a reader's browser never gets a picture that the
// editor itself refuses. Each file is read once, however often the outline names it.

#include "publish/picture_finder.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace zov {

enum class PictureFormat : std::uint8_t
{
    Gif, // GIFa pictures: decoded whole by the project's decoder
    Png, // HyperPNG and overlay pictures: checked as CheckPng checks them
};

struct PagePicture
{
    enum class Status : std::uint8_t
    {
        Shown,
        Missing, // no file under the folder answers to the name
        Refused, // the file cannot be read, or is no picture of its format
    };
    Status status = Status::Missing;
    std::string reason; // for Refused
    int width = 0;
    int height = 0;
    std::string dataUri; // for Shown: "data:image/gif;base64,..." of the file's own bytes
};

class PagePictures
{
public:
    explicit PagePictures(std::filesystem::path folder) : finder_(std::move(folder)) {}

    // The picture the stored name stands for; the reference lasts as long as this object.
    const PagePicture& Get(std::string_view stored, PictureFormat format);

private:
    PictureFinder finder_;
    PagePicture missing_;
    std::map<std::pair<std::string, PictureFormat>, PagePicture> files_; // by path found
};

// Reads and checks one picture file.
PagePicture LoadPagePicture(const std::filesystem::path& path, PictureFormat format);

} // namespace zov
