#pragma once

// How large the GIFa window draws its picture: a whole multiple of the picture's own size that
// fits both the frame's client area and the window's, and the client area that holds it.

namespace zov {

struct PixelSize
{
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// numerator / denominator rounded to the nearest whole number, a half to the even neighbour
// (2.5 gives 2, 3.5 gives 4). Both are at least 0, the denominator above 0.
int RoundHalfToEven(int numerator, int denominator);

// The factor the picture is drawn at: the smaller of how many whole times it fits the frame's
// client area and how many times, rounded, it fills the window's client area (strip included);
// never below 1.
int PictureScaleFactor(PixelSize picture, PixelSize frameArea, PixelSize windowArea);

// The client area that shows the picture at `factor` with `stripHeight` pixels below it.
PixelSize SnappedClientSize(PixelSize picture, int factor, int stripHeight);

} // namespace zov
