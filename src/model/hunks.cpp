#include "model/hunks.h"

namespace zov {

std::unique_ptr<Hunk> MakeHunk(HunkKind kind, Hunk* parent)
{
    switch (kind) {
    case HunkKind::Subject:
        return std::make_unique<SubjectHunk>(parent);
    case HunkKind::Comment:
        return std::make_unique<CommentHunk>(parent);
    case HunkKind::Credit:
        return std::make_unique<CreditHunk>(parent);
    case HunkKind::Hint:
        return std::make_unique<HintHunk>(parent);
    case HunkKind::Gifa:
        return std::make_unique<GifaHunk>(parent);
    case HunkKind::Blank:
        return std::make_unique<BlankHunk>(parent);
    case HunkKind::HyperPng:
        return std::make_unique<HyperPngHunk>(parent);
    case HunkKind::Link:
        return std::make_unique<LinkHunk>(parent);
    case HunkKind::Overlay:
        return std::make_unique<OverlayHunk>(parent);
    case HunkKind::Sound:
        return std::make_unique<SoundHunk>(parent);
    case HunkKind::Text:
        return std::make_unique<TextHunk>(parent);
    case HunkKind::Version:
    case HunkKind::Info:
        break;
    }
    return nullptr;
}

} // namespace zov
