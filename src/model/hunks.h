#pragma once

// Every kind of hunk, and the one place that builds a hunk of a given kind.

#include "model/comment_hunk.h"
#include "model/hint_hunk.h"
#include "model/hunk.h"
#include "model/info_hunk.h"
#include "model/link_hunk.h"
#include "model/media_hunks.h"
#include "model/picture_hunks.h"
#include "model/subject_hunk.h"
#include "model/text_hunk.h"

namespace zov {

// A new hunk of the kind with the kind's defaults, not yet anyone's member. The info and version
// hunks are document-level and not made here.
std::unique_ptr<Hunk> MakeHunk(HunkKind kind);
// The same, made in the arena, which must outlive the hunk (the reader's hunks, in the
// document's arena).
std::unique_ptr<Hunk> MakeHunk(HunkKind kind, TextArena& arena);

} // namespace zov
