#include "model/hunks.h"

namespace zov {

std::unique_ptr<Hunk> MakeHunk(HunkKind kind)
{
    switch (kind) {
    case HunkKind::Subject:
        return std::make_unique<SubjectHunk>();
    case HunkKind::Comment:
        return std::make_unique<CommentHunk>();
    case HunkKind::Credit:
        return std::make_unique<CreditHunk>();
    case HunkKind::Hint:
        return std::make_unique<HintHunk>();
    case HunkKind::Gifa:
        return std::make_unique<GifaHunk>();
    case HunkKind::Blank:
        return std::make_unique<BlankHunk>();
    case HunkKind::HyperPng:
        return std::make_unique<HyperPngHunk>();
    case HunkKind::Link:
        return std::make_unique<LinkHunk>();
    case HunkKind::Overlay:
        return std::make_unique<OverlayHunk>();
    case HunkKind::Sound:
        return std::make_unique<SoundHunk>();
    case HunkKind::Text:
        return std::make_unique<TextHunk>();
    case HunkKind::Version:
    case HunkKind::Info:
        break;
    }
    return nullptr;
}

} // namespace zov
