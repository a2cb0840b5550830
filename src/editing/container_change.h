#pragma once

// The part of a step that changes the listed children of one container. The hunks it takes in
// or gives up pass through the document, which keeps them while they are out of the outline, so
// that the two containers of one step (Promote) each do their part alone.
//
// A command builds the change for the container it works in with InContainer, and never asks
// what kind of container that is: a hint is recorded before the change and after it, and put
// back whole; any other container by the places of its children.

#include "editing/undo.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace zov {

class ContainerChange
{
public:
    virtual ~ContainerChange() = default;
    // Makes the change, the first time too; the container is as it was before it.
    virtual void Redo(Document& document) = 0;
    // Takes the change back; the container is as the change left it.
    virtual void Undo(Document& document) = 0;
    // As Step::Reloads and Step::Refers.
    virtual void Reloads(std::vector<Hunk*>& /*hunks*/) const {}
    virtual void Refers(std::vector<const Hunk*>& hunks) const = 0;
};

// The change as `container` takes it. Outside a hint, `plain` itself. In a hint, the hint's
// members and listing are recorded now, `plain` makes the change the first time, the hint is
// recorded again, and from then on the change is taken back and made again by putting the two
// records back whole. `rewritesText`: the change adds to the text that the hint's window edits
// (a hunk embedded at the caret), which the window then shows anew when the change is taken
// back or made again.
std::unique_ptr<ContainerChange> InContainer(SubjectHunk& container,
                                             std::unique_ptr<ContainerChange> plain,
                                             bool rewritesText = false);

// Listed child `index` leaves the container for the document, and no entry of the container's
// window stays selected; taken back, it comes back to its place, the text lines around it as
// they were, and its entry is selected.
std::unique_ptr<ContainerChange> TakeOut(SubjectHunk& container, std::size_t index);

// The hunks, which the document keeps, become the container's last listed children, in order;
// taken back, they leave it for the document again.
std::unique_ptr<ContainerChange> Append(SubjectHunk& container, std::vector<Hunk*> hunks);

} // namespace zov
