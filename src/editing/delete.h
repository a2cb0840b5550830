#pragma once

// Delete: the selected child leaves the outline. It is detached, not destroyed: the document
// keeps it until the outline is replaced, so windows still open inside it and links to it never
// see a destroyed hunk.

#include "editing/edit_context.h"

#include <cstddef>

namespace zov {

struct Deletion
{
    SubjectHunk* container = nullptr;
    std::size_t index = 0; // the listed child that goes
};

// Closes the child's own window without storing its edits, takes the child out of the
// container (no entry stays selected), hands it to the document and sets modified. Windows of
// hunks inside it stay open. Returns the detached hunk, null when there was none.
Hunk* Apply(const Deletion& deletion, Document& document);

// In a container's window. Sets modified even without a selection; asks nothing.
void Delete(const EditContext& context);

} // namespace zov
