/*
 * Builds an indexed image from a decoded picture, colour table first and then the rows.
 */
#include "ui/gif_image.h"

#include "image/gif_picture.h"

#include <cstring>

namespace zov::ui {

QImage GifImage(const GifPicture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    if (image.isNull())
        return image;
    QList<QRgb> colours;
    colours.reserve(static_cast<qsizetype>(picture.colours.size()));
    for (const GifColour& colour : picture.colours)
        colours.push_back(qRgb(colour.red, colour.green, colour.blue));
    image.setColorTable(colours);
    // QImage pads each row to a multiple of four bytes while the indices are packed: a picture 5
    // wide has rows 8 bytes apart here and 5 apart in the source.
    const auto width = static_cast<std::size_t>(picture.width);
    for (int row = 0; row < picture.height; ++row)
        std::memcpy(image.scanLine(row),
                    picture.indices.data() + width * static_cast<std::size_t>(row), width);
    return image;
}

} // namespace zov::ui
