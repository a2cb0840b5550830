#include "image/picture_fit.h"

#include <algorithm>
#include <cstdint>

namespace zov {
namespace {

// numerator / denominator rounded down, for any sign of the numerator; the denominator is above 0.
std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t quotient = numerator / denominator;
    return (numerator % denominator < 0) ? quotient - 1 : quotient;
}

int Clamped(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

PixelSize FitWithin(PixelSize picture, PixelSize room)
{
    if (picture.width <= 0 || picture.height <= 0 || room.width <= 0 || room.height <= 0)
        return {};
    if (picture.width <= room.width && picture.height <= room.height)
        return picture;
    const std::int64_t w = picture.width, h = picture.height;
    // Whichever way the room is the tighter fills it; the other way follows, rounded down.
    if (w * room.height >= h * room.width)
        return {room.width, Clamped(std::max<std::int64_t>(1, h * room.width / w))};
    return {Clamped(std::max<std::int64_t>(1, w * room.height / h)), room.height};
}

int ShownToPicture(int shown, int shownLength, int pictureLength)
{
    return Clamped(FloorDivide(2 * std::int64_t{shown} * pictureLength + shownLength,
                               2 * std::int64_t{shownLength}));
}

int ShownToPixel(int shown, int shownLength, int pictureLength)
{
    return Clamped(FloorDivide(std::int64_t{shown} * pictureLength, shownLength));
}

int PictureToShown(int picture, int pictureLength, int shownLength)
{
    return Clamped(FloorDivide(2 * std::int64_t{picture} * shownLength + pictureLength,
                               2 * std::int64_t{pictureLength}));
}

} // namespace zov
