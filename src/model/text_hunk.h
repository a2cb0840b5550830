#pragma once

#include "model/hunk.h"

namespace zov {

// A free text of any length with two display settings.
class TextHunk : public Hunk
{
public:
    TextHunk() : Hunk(HunkKind::Text) {}
    static bool Covers(HunkKind kind) { return kind == HunkKind::Text; }

    std::uint8_t monospaced = 0;
    std::uint8_t wordWrapped = 0;
};

} // namespace zov
