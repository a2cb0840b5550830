/*
 * Turns a drag into a hot spot within the given width and height, and stores a changed one as a
 * step that also refreshes the child's entry in its container.
 */
#include "editing/hot_spot_edit.h"

#include "model/document.h"
#include "model/subject_hunk.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zov {
namespace {

std::int16_t Inside(int value, int length)
{
    // The limit never drops below 0, which std::clamp needs, nor exceeds what int16_t holds.
    const int limit = std::min<int>(std::max(length, 0), std::numeric_limits<std::int16_t>::max());
    return static_cast<std::int16_t>(std::clamp(value, 0, limit));
}

// The container's list shows the hot spot in the child's line.
void PutHotSpot(Hunk& child, const HotSpot& spot)
{
    child.hotSpot = spot;
    if (auto* container = hunk_cast<SubjectHunk>(child.parent()))
        RefreshEntry(child, *container);
}

} // namespace

std::optional<HotSpot> DraggedHotSpot(int fromX, int fromY, int toX, int toY, int width, int height)
{
    // Dragging from (50, 40) to (-5, 10) within 100 by 80 gives the corners (0, 10) and (50, 40).
    const HotSpot spot{Inside(std::min(fromX, toX), width), Inside(std::min(fromY, toY), height),
                       Inside(std::max(fromX, toX), width), Inside(std::max(fromY, toY), height)};
    if (spot.x1 == spot.x2 || spot.y1 == spot.y2)
        return std::nullopt;
    return spot;
}

bool SetHotSpot(Hunk& child, HotSpot spot, Document& document, StepSink& steps)
{
    const HotSpot before = child.hotSpot;
    if (before == spot)
        return false;
    ChangeValue(steps, document, "Hot Spot", child, before, spot, PutHotSpot);
    return true;
}

} // namespace zov
