#pragma once

// Insert: another source file read into the outline, its top-level hunks (normally its root
// with the whole outline) becoming a container's last listed children. Paste reads the hunk
// clipboard the same way.

#include "editing/edit_context.h"
#include "source/whole_file.h"

#include <optional>
#include <string>
#include <vector>

namespace zov {

// Source text on its way into a container, read whole beforehand, so that a file that fails
// half-way changes nothing.
struct SourceInsertion
{
    SubjectHunk* container = nullptr;
    FileBytes source;
    // Where the text's last top-level hunk stood in the outline it was written from (empty: it
    // was that outline's root); links that lead into it keep leading into the new copy. None:
    // every link resolves from the document's root.
    std::optional<std::vector<std::size_t>> ownTop;
};

// Reads the text into the container as Insert and Paste do and records the step under `text`
// ("Insert", "Paste"): the top-level hunks are appended to its listed children (and its open
// window), links resolve from the document's root or inside the text's own top (see ownTop), an
// info section replaces the info texts. Undone, the hunks read leave the container for the
// document, which keeps them, and the info texts are as before. A text that gives nothing makes
// no step, but the document is modified all the same.
// When memory runs out half-way, what was read goes again and std::bad_alloc passes on: the
// outline, the info texts and `modified` are as they were.
void ApplyAndRecord(const SourceInsertion& insertion, Document& document, StepSink& steps,
                    std::string text);

// The file for Insert or Paste (`command`), read whole into the insertion. Missing: there is no
// such file; Failed: it cannot be read (not a regular file, out of memory, a link when `links`
// refuses one...), which a message box owned by `owner` has said.
enum class FileRead : std::uint8_t
{
    Done,
    Missing,
    Failed,
};
FileRead ReadForInsertion(const EditContext& context, Owner owner, const std::string& path,
                          LinkRule links, const char* command, SourceInsertion& insertion);
// ApplyAndRecord, with a message box for a file that needs more memory than there is; false then.
bool InsertAndRecord(const EditContext& context, Owner owner, const std::string& path,
                     const char* command, const SourceInsertion& insertion);

// Asks for a source file (the dialog belongs to the container's window, to the frame when that
// is closed) and reads it into the container; the file's links, counted from its own root, lead
// into the inserted copy of it. False on Cancel and when the file cannot be read, which a message
// box reports; nothing changed then.
bool InsertFile(const EditContext& context, SubjectHunk& container);

// Insert in a container's window: into that container.
void InsertIntoShownContainer(const EditContext& context);
// Insert in any other window: into the shown hunk's parent; once read, the window closes as if
// the user had closed it.
void InsertBesideShown(const EditContext& context);

} // namespace zov
