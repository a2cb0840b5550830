#pragma once

// The hunk clipboard: one hunk with its whole subtree, in the source format, in the file
// "~CLP.TMP" of the current folder. Copy replaces it, Paste reads it and leaves it, so the same
// hunk can be pasted again and again, in this run or a later one.

#include "editing/edit_context.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

inline constexpr const char* kHunkClipboard = "~CLP.TMP";

// Writes the hunk at level 0 with its subtree, link paths counted from `documentRoot`, under a
// temporary name beside `path` that then takes the path's place. When the hunk stands in that
// outline, a comment line first says where: "; copied from" and its positions from the root, as
// link paths count them, so that reading the file back can keep links inside the hunk pointing
// inside it. False, with the reason, when it cannot be written; an older file under the path is
// then left as it was.
bool WriteHunkFile(const Hunk& hunk, const Hunk* documentRoot, const std::string& path,
                   std::string& reason);

// What WriteHunkFile writes, as text.
std::string HunkSourceText(const Hunk& hunk, const Hunk* documentRoot);

// The positions that a clipboard text's "; copied from" line gives; none without that line.
std::optional<std::vector<std::size_t>> CopiedFrom(std::string_view text);

enum class CopyResult : std::uint8_t
{
    NothingSelected,
    Copied,
    Failed,
};

// Copy in a container's window: the selected child, with what its subtree's open windows edit
// stored into it first, becomes the clipboard's content, and modified is set. Without a
// selection nothing happens; a clipboard that cannot be written is reported (caption "Copy")
// and changes nothing.
CopyResult Copy(const EditContext& context);

// Copy, then Delete; a failed Copy deletes nothing. When links elsewhere lead into the selected
// child, asks first (caption "Cut"); No changes nothing.
void Cut(const EditContext& context);

// Paste in a container's window: the clipboard's hunks become the container's last listed
// children, new and independent each time; links inside the copied hunk lead to the same places
// inside each new copy, the others resolve from the root. Sets modified, also when there is no
// clipboard, which a message says; a clipboard that exists but cannot be read is reported
// (caption "Paste") and changes nothing.
void Paste(const EditContext& context);

} // namespace zov
