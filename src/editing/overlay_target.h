#pragma once

#include "editing/platform.h"
#include "editing/undo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zov {

class Document;
class OverlayHunk;

// The target point as the overlay window shows it when it opens: "(12,30)".
std::string TargetPointText(const OverlayHunk& overlay);
// The target point as the window shows it after Change Target: "(12, 30)".
std::string ChangedTargetPointText(const OverlayHunk& overlay);

// A typed coordinate: without the blanks around it, an optional minus and at least one digit,
// within the 16-bit signed range. Nothing for any other text.
std::optional<std::int16_t> ParseCoordinate(std::string_view text);

// Change Target: asks for X, starting from the current one, then for Y, starting from the text
// typed for X, each in the one-line form owned by the frame and six characters long. An entry
// that is not a whole number is reported and ends the command before Y is asked. Both confirmed
// and valid: the target becomes (X, Y), the document is marked modified and a step ("Change
// Target") is recorded. False, with nothing changed, otherwise.
bool ChangeTarget(OverlayHunk& overlay, Document& document, Platform& platform, StepSink& steps);

// Where a drag of the overlay's picture by (dx, dy) pixels of its parent's picture, `width` by
// `height`, takes the target: the picture's top left corner stays on that picture, and within
// the 16-bit range. A parent without a picture (0 by 0) bounds only the range.
std::pair<std::int16_t, std::int16_t> DraggedTarget(const OverlayHunk& overlay, int dx, int dy,
                                                    int width, int height);

// The target dragged to (x, y): stored as Change Target stores it, the document marked modified
// and a step ("Move Target") recorded. False, with nothing changed, when it is there already.
bool MoveTarget(OverlayHunk& overlay, std::int16_t x, std::int16_t y, Document& document,
                StepSink& steps);

} // namespace zov
