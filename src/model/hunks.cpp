/*
 * Turns a kind into a new hunk of the matching class, on the heap or in an arena. Both MakeHunk
 * calls share the one switch in Made and differ in the callable that allocates, which Made
 * instantiates with the class it chose.
 */
#include "model/hunks.h"

namespace zov {

namespace {

// A new hunk of the kind, made by `make` with the kind's class.
template <class Make> std::unique_ptr<Hunk> Made(HunkKind kind, Make make)
{
    switch (kind) {
    case HunkKind::Subject:
        return make.template operator()<SubjectHunk>();
    case HunkKind::Comment:
        return make.template operator()<CommentHunk>();
    case HunkKind::Credit:
        return make.template operator()<CreditHunk>();
    case HunkKind::Hint:
        return make.template operator()<HintHunk>();
    case HunkKind::Gifa:
        return make.template operator()<GifaHunk>();
    case HunkKind::Blank:
        return make.template operator()<BlankHunk>();
    case HunkKind::HyperPng:
        return make.template operator()<HyperPngHunk>();
    case HunkKind::Link:
        return make.template operator()<LinkHunk>();
    case HunkKind::Overlay:
        return make.template operator()<OverlayHunk>();
    case HunkKind::Sound:
        return make.template operator()<SoundHunk>();
    case HunkKind::Text:
        return make.template operator()<TextHunk>();
    // Nothing is made for these two: the caller gets null and must check for it.
    case HunkKind::Version:
    case HunkKind::Info:
        break;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<Hunk> MakeHunk(HunkKind kind)
{
    return Made(kind, []<class T>() -> std::unique_ptr<Hunk> { return std::make_unique<T>(); });
}

std::unique_ptr<Hunk> MakeHunk(HunkKind kind, TextArena& arena)
{
    std::unique_ptr<Hunk> hunk = Made(kind, [&arena]<class T>() -> std::unique_ptr<Hunk> {
        return std::unique_ptr<Hunk>(new (arena) T());
    });
    // Hunk's operator delete reads this flag to destroy the hunk without freeing it; left unset,
    // the arena's memory would go to the heap's delete.
    if (hunk)
        hunk->inArena_ = true;
    return hunk;
}

} // namespace zov
