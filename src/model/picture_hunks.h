#pragma once

// A picture with hot-spot children, and the overlay that places a second picture on it.

#include "model/subject_hunk.h"

namespace zov {

inline constexpr std::string_view kDefaultPngFile = "C:\\ZOV\\TUT64.PNG";

class HyperPngHunk : public SubjectHunk
{
public:
    HyperPngHunk() : SubjectHunk(HunkKind::HyperPng) {}
    static bool Covers(HunkKind kind) { return kind == HunkKind::HyperPng; }

    std::string pictureFile{kDefaultPngFile};
};

class OverlayHunk : public Hunk
{
public:
    OverlayHunk() : Hunk(HunkKind::Overlay) {}
    static bool Covers(HunkKind kind) { return kind == HunkKind::Overlay; }

    std::int16_t targetX = 0;
    std::int16_t targetY = 0;
    std::string pictureFile{kDefaultPngFile};
};

} // namespace zov
