#pragma once

// The Add commands: a new hunk of one kind, its title asked in the window's form, handed to a
// container that decides where it lands, and its window opened.

#include "editing/edit_context.h"
#include "model/hunk_kind.h"
#include "model/subject_hunk.h"
#include "model/window_host.h"

#include <memory>

namespace zov {

// A new hunk on its way into a container, as the dialogs decided.
struct Creation
{
    SubjectHunk* container = nullptr;
    std::unique_ptr<Hunk> hunk;
    Placement placement = Placement::Child;
};

// Hands the new hunk to its container and records the step ("Add"): a hint passes a sibling on
// to its own parent and asks its window to close, and embeds a child at its window's caret,
// first storing what was typed there as a step of its own. Undone, the new hunk leaves the
// outline (its window closes) for the document, which keeps it; redone, the same hunk comes
// back. Returns the new hunk.
Hunk& ApplyAndRecord(Creation creation, Document& document, StepSink& steps);

// Asks for the title in the given form (the frame owns the dialog), creates a hunk of the kind
// with its defaults in the container and opens its window. False on Cancel: nothing changed.
// For every kind but link and blank.
bool CreateHunk(const EditContext& context, HunkKind kind, SubjectHunk& container,
                TitleDialogForm form);

// Asks for the destination among every hunk of the outline but links (owned by the container's
// window, by none when it is closed), then for the title; creates the link without opening its
// window. False on Cancel, and on OK without a destination.
bool CreateLink(const EditContext& context, SubjectHunk& container, TitleDialogForm form);

// A blank titled "-", placed as a child without a question; no window opens. Always true.
bool CreateBlank(const EditContext& context, SubjectHunk& container);

// Add in a container's window: the new hunk goes into that container, asked in the window's form.
void AddToShownContainer(const EditContext& context, HunkKind kind);

// Add in the window of any other hunk: the new hunk goes into the shown hunk's parent, asked in
// the plain form; once it is made, the window closes as if the user had closed it.
void AddBesideShown(const EditContext& context, HunkKind kind);

} // namespace zov
