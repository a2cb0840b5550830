#pragma once

// Relocate: the very hunks, siblings in one container, go to another place in the outline,
// before, after or into another hunk, as a drag in the outline tree and its Alt keys move them.
// Links into them and their open windows stay theirs. What may go where is what the Add commands
// allow (editing/kind_faces.h).

#include "editing/undo.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zov {

class Document;
class Hunk;
class SubjectHunk;

struct Relocation
{
    // Listed children of one container, in their listed order.
    std::vector<Hunk*> hunks;
    SubjectHunk* to = nullptr;
    // Where they go among the listed children of `to` as they stand before the move: before
    // listed child `index`, after the last one when it is the count. In a hint that is directly
    // before that child's member, after the text lines before it; past the last child, after
    // the last member, at the end of the hint's text.
    std::size_t index = 0;
};

enum class RelocationCheck : std::uint8_t
{
    Allowed,
    NothingToMove, // no hunks, or one that is not a listed child where it stands
    NotSiblings,   // they stand in more than one container
    IntoItself,    // the place lies inside one of them (or is one of them)
    KindRefused,   // the container takes no such hunk (the Add commands' rule)
    NotInOutline,  // the hunks or the place left the outline
    SamePlace,     // the order would stay as it is
};

RelocationCheck Check(const Relocation& relocation, const Document& document);
// The same for a copy, whose place may lie inside the hunks copied and may be where they stand.
RelocationCheck CheckCopy(const Relocation& relocation, const Document& document);

// Moves the hunks and records the step ("Move"), one for all of them. The hint windows open at
// either end store their text first and show the hint anew afterwards; every list window shows
// the new order, the moved entries selected where they arrive, none where they left. Nothing
// changes and no step is made unless Check allows it; false then.
bool ApplyAndRecord(const Relocation& relocation, Document& document, StepSink& steps);

// A copy of each hunk, as Paste makes it from the hunk clipboard (links inside a copy lead into
// that copy), goes to the place, the hunks themselves staying where they are; one step ("Copy").
// The place is checked as for a move, except that it may lie inside the hunks copied. False when
// refused; a copy that needs more memory than there is lets std::bad_alloc pass on, the outline
// as it was.
bool CopyAndRecord(const Relocation& relocation, Document& document, StepSink& steps);

} // namespace zov
