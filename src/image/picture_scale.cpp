/*
 * Works out a whole-number zoom and back: PictureScaleFactor divides the areas by the picture's
 * size, and SnappedClientSize turns a factor into a client area.
 */
#include "image/picture_scale.h"

#include <algorithm>

namespace zov {

int RoundHalfToEven(int numerator, int denominator)
{
    const int quotient = numerator / denominator;
    const int twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

int PictureScaleFactor(PixelSize picture, PixelSize frameArea, PixelSize windowArea)
{
    if (picture.width <= 0 || picture.height <= 0)
        return 1;
    const auto atLeastZero = [](int value) { return std::max(value, 0); };
    const int fitsFrame = std::min(atLeastZero(frameArea.height) / picture.height,
                                   atLeastZero(frameArea.width) / picture.width);
    // For a 100 by 100 picture, a 260 by 240 window gives min(2, 3) = 2; a 350 by 420 frame fits
    // 3, so the factor is 2.
    const int fillsWindow =
        std::min(RoundHalfToEven(atLeastZero(windowArea.height), picture.height),
                 RoundHalfToEven(atLeastZero(windowArea.width), picture.width));
    return std::max(std::min(fitsFrame, fillsWindow), 1);
}

PixelSize SnappedClientSize(PixelSize picture, int factor, int stripHeight)
{
    return {factor * picture.width, factor * picture.height + stripHeight};
}

} // namespace zov
