#pragma once

#include <QImage>

namespace zov {
struct GifPicture;
}

namespace zov::ui {

// The decoded picture as an image with its colour table; a null image when there is no room.
QImage GifImage(const GifPicture& picture);

} // namespace zov::ui
