#pragma once

// The leaf kinds that name a file or carry nothing: GIFa pictures, sounds and blanks. Each holds
// the placeholder line "Dummy" so the check never finds it empty.

#include "model/hunk.h"

namespace zov {

class GifaHunk : public Hunk
{
public:
    explicit GifaHunk(Hunk* parentHunk) : Hunk(HunkKind::Gifa, parentHunk) { AddPlaceholder(); }
    static bool Covers(HunkKind kind) { return kind == HunkKind::Gifa; }

    std::string pictureFile;
};

class SoundHunk : public Hunk
{
public:
    explicit SoundHunk(Hunk* parentHunk) : Hunk(HunkKind::Sound, parentHunk) { AddPlaceholder(); }
    static bool Covers(HunkKind kind) { return kind == HunkKind::Sound; }

    std::string soundFile;
};

class BlankHunk : public Hunk
{
public:
    explicit BlankHunk(Hunk* parentHunk) : Hunk(HunkKind::Blank, parentHunk) { AddPlaceholder(); }
    static bool Covers(HunkKind kind) { return kind == HunkKind::Blank; }
};

} // namespace zov
