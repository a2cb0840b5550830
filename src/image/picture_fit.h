#pragma once

// How the HyperPNG and overlay windows show a picture: made smaller, its proportions kept, until
// it fits the room it has, never larger than it is; and the way between a point where it is
// shown and the same point of the picture, axis by axis.

#include "image/picture_scale.h"

namespace zov {

// The size the picture is shown at in the room: the picture's own when it fits, otherwise the
// largest of its proportions that fits (at least one pixel each way while the room has any);
// 0 by 0 for an empty picture or room.
PixelSize FitWithin(PixelSize picture, PixelSize room);

// One axis of a picture `pictureLength` pixels long shown `shownLength` long (both above 0).
// The picture coordinate nearest to a shown one, halves upwards: a corner between pixels.
int ShownToPicture(int shown, int shownLength, int pictureLength);
// The picture pixel under a shown one (rounded down).
int ShownToPixel(int shown, int shownLength, int pictureLength);
// Where a picture coordinate is shown, rounded to the nearest; ShownToPicture gives it back
// whenever the picture is not made smaller.
int PictureToShown(int picture, int pictureLength, int shownLength);

} // namespace zov
