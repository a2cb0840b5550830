#pragma once

#include <QImage>

#include <string>
#include <string_view>

namespace zov::ui {

// A PNG picture named by a HyperPNG or overlay hunk, read for its window.
struct PngPicture
{
    QImage image;        // null when it cannot be shown
    std::string problem; // why not, as the window reports it; empty when shown or nothing named
};

// Reads the picture the stored name stands for, found as the GIFa window finds its own (either
// separator, relative names from the current folder). Only a regular file is read, and it is
// opened without waiting, so a FIFO never holds the window; a picture whose header gives it
// more pixels than a GIF picture may have is reported without room being made for it. The file
// is only ever read.
PngPicture ReadPngPicture(std::string_view stored);

} // namespace zov::ui
