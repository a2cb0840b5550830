#pragma once

// The leaf kinds that name a file or carry nothing: GIFa pictures, sounds and blanks. Each holds
// the placeholder line "Dummy" so the check never finds it empty.

#include "model/hunk.h"

namespace zov {

class GifaHunk : public Hunk
{
public:
    GifaHunk() : Hunk(HunkKind::Gifa) {}
    static bool Covers(HunkKind kind) { return kind == HunkKind::Gifa; }

    std::string pictureFile;
};

class SoundHunk : public Hunk
{
public:
    SoundHunk() : Hunk(HunkKind::Sound) {}
    static bool Covers(HunkKind kind) { return kind == HunkKind::Sound; }

    std::string soundFile;
};

class BlankHunk : public Hunk
{
public:
    BlankHunk() : Hunk(HunkKind::Blank) {}
    static bool Covers(HunkKind kind) { return kind == HunkKind::Blank; }
};

} // namespace zov
