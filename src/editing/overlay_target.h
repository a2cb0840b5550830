#pragma once

#include "editing/platform.h"
#include "editing/undo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

} // namespace zov
