#pragma once

// Move: the selected child to a new place among its container's listed children, after the
// entry chosen in a list of their titles.

#include "editing/edit_context.h"

#include <cstddef>

namespace zov {

struct Moving
{
    SubjectHunk* container = nullptr;
    std::size_t from = 0;
    std::size_t to = 0; // from itself: the order stays, the entry is selected again
};

// Moves listed child `from` to `to`, selects its entry in the container's open window and
// records the step ("Move"); from itself to itself, no step is made, but the document is
// modified all the same.
void ApplyAndRecord(const Moving& moving, Document& document, StepSink& steps);

// In a container's window. Choosing the moved hunk itself, or Cancel, changes nothing at all;
// choosing the entry just above it keeps the order but counts as a move.
void Move(const EditContext& context);

} // namespace zov
