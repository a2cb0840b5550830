#pragma once

#include "model/hunk.h"

namespace zov {

// The document's metadata, kept twice: as six fields that the Info dialog edits and as the key
// lines in members that the file holds.
class InfoHunk : public Hunk
{
public:
    InfoHunk();
    static bool Covers(HunkKind kind) { return kind == HunkKind::Info; }

    // Replaces the key lines by lines built from the six fields. Line breaks in the multi-line
    // fields become blanks first, so that every field comes back whole from a file.
    void BuildKeyLines();
    // Derives the fields from the key lines: author and publisher from their last line, the
    // four multi-line fields from all their lines, joined.
    void ParseKeyLines();

    std::string author;
    std::string publisher;
    std::string copyright;
    std::string notice;
    std::string gameNote;
    std::string authorNote;
};

} // namespace zov
