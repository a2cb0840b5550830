#pragma once

// Rename: a new title for a hunk, asked in the plain title dialog.

#include "editing/edit_context.h"

#include <string>

namespace zov {

struct Renaming
{
    Hunk* hunk = nullptr;
    std::string title;
};

// The hunk takes the title; its window's caption and its line in its container's open window
// follow (the selection there stays). Every change of a title goes through here.
void Retitle(Hunk& hunk, const std::string& title);

// Retitles the hunk (see Retitle) and records the step ("Rename") when the title changes; the
// same title makes no step but still marks the document modified: a new title is a change to
// save.
void ApplyAndRecord(const Renaming& renaming, Document& document, StepSink& steps);

// In a container's window: the selected child, nothing without a selection.
void RenameSelected(const EditContext& context);
// In any other window: the shown hunk.
void RenameShown(const EditContext& context);

} // namespace zov
