#pragma once

// Promote: the selected child one level up, to the end of the listed children of its
// container's parent.

#include "editing/edit_context.h"

#include <cstddef>

namespace zov {

struct Promotion
{
    SubjectHunk* from = nullptr; // the container
    std::size_t index = 0;       // the listed child that moves up
    SubjectHunk* to = nullptr;   // the container's parent
};

// The child leaves its container for the end of the parent's listed children, with its subtree
// and its own window; no entry of the container's window stays selected. Records the step
// ("Promote"), which marks the document modified.
void ApplyAndRecord(const Promotion& promotion, Document& document, StepSink& steps);

// In a container's window; nothing without a selection or in the root's window, which has no
// parent to promote into.
void Promote(const EditContext& context);

} // namespace zov
