#pragma once

// The files that GIFa, HyperPNG, overlay and sound hunks name, and Browse, which picks one.

#include "editing/platform.h"
#include "editing/undo.h"
#include "model/hunk_kind.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zov {

class Document;
class Hunk;

// The file the hunk names: the picture of a GIFa, HyperPNG or overlay hunk, the sound of a
// sound hunk; null for every other kind.
std::string* NamedFile(Hunk& hunk);

// The open-file dialog for a kind's file: its file type first, then all files, the default
// extension, and the file required to exist.
FileRequest BrowseRequest(HunkKind kind);

// Asks for the hunk's file; a confirmed choice replaces the file name, marks the document
// modified and records a step ("Browse"). False, with nothing changed, when the user cancels or
// the hunk names no file.
bool BrowseForFile(Hunk& hunk, Document& document, Platform& platform, Owner owner,
                   StepSink& steps);

// A stored file name as a path to open: a backslash separates folders as a slash does.
std::filesystem::path StoredFilePath(std::string_view name);

} // namespace zov
