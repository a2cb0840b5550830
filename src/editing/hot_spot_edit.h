#pragma once

// A child's hot spot set by dragging a rectangle on its HyperPNG picture.

#include "editing/undo.h"
#include "model/hot_spot.h"

#include <optional>

namespace zov {

class Document;
class Hunk;

// The hot spot of a rectangle dragged between two corners of a picture `width` by `height`
// pixels (in picture coordinates, either corner first): the top left corner first, each corner
// moved inside the picture and into the 16-bit range of a hot spot. Nothing when no pixel of the
// picture is left inside (a drag along an edge, or beside the picture).
std::optional<HotSpot> DraggedHotSpot(int fromX, int fromY, int toX, int toY, int width,
                                      int height);

// Gives the child the hot spot, as the title dialog's hot-spot form would have given it, and
// shows it in its container's open list: the document is marked modified and a step ("Hot Spot")
// is recorded. False, with nothing changed, when the child has that hot spot already.
bool SetHotSpot(Hunk& child, HotSpot spot, Document& document, StepSink& steps);

} // namespace zov
