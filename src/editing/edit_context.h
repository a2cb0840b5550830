#pragma once

// What an editing command works on: the document, the platform that asks the user, the frame,
// and the hunk window the command came from with the hunk it shows.

#include "editing/frame.h"
#include "editing/platform.h"

#include <cstddef>

namespace zov {

class Document;
class Hunk;
class SubjectHunk;

struct EditContext
{
    Document& document;
    Platform& platform;
    Frame& frame;
    HunkWindow& window; // the active hunk window
    Hunk& shown;        // the hunk it shows
};

// The shown hunk as a container, or null.
SubjectHunk* ShownContainer(const EditContext& context);

// The listed child that the window's list has selected, with its index; null when none is.
Hunk* SelectedChild(const EditContext& context, std::size_t& index);

// Whether the shown hunk still belongs to the outline. When it does not (it was deleted or cut,
// and its window stayed open), tells the user so: nothing added there would ever be saved.
bool StillInOutline(const EditContext& context);

inline constexpr const char* kNotInOutline = "This hunk is no longer part of the outline.";

} // namespace zov
