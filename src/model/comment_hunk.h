#pragma once

#include "model/hunk.h"

namespace zov {

// Free text between the questions: lines stored through WrapPiece, at most ten for the check.
class CommentHunk : public Hunk
{
public:
    CommentHunk() : Hunk(HunkKind::Comment) {}
    static bool Covers(HunkKind kind)
    {
        return kind == HunkKind::Comment || kind == HunkKind::Credit || kind == HunkKind::Version;
    }

protected:
    explicit CommentHunk(HunkKind kind) : Hunk(kind) {}
};

// An acknowledgement; a comment in all but its name.
class CreditHunk : public CommentHunk
{
public:
    CreditHunk() : CommentHunk(HunkKind::Credit) {}
    static bool Covers(HunkKind kind) { return kind == HunkKind::Credit; }
};

// The document-level lines naming the program that wrote the file; never saved or read.
class VersionHunk : public CommentHunk
{
public:
    VersionHunk() : CommentHunk(HunkKind::Version) {}
    static bool Covers(HunkKind kind) { return kind == HunkKind::Version; }
};

// The release number that the About box and the version hunk show.
inline constexpr int kReleaseNumber = 23;

// The version hunk as start-up creates it: title "95a" and its four lines.
std::unique_ptr<VersionHunk> MakeVersionHunk();

} // namespace zov
