#pragma once

// The whole outline below a hunk as a reader would meet it if they opened everything: each hunk
// read as ReadHunk reads it, then what it holds, in order. No recursion, so that an outline
// nested thousands of levels deep costs no stack.

#include "publish/reader_view.h"

#include <cstddef>

namespace zov {

// Where a hunk is met: the view of the hunk that holds it (null for the top), its depth below
// the top, and for a hunk in a question the hint it stands in.
struct ReaderPlace
{
    const ReaderView* container = nullptr;
    std::size_t depth = 0;
    std::size_t hint = 0;
};

class ReaderVisitor
{
public:
    virtual ~ReaderVisitor() = default;

    // A hunk is met. What it holds follows (BeginHint, Text, and the hunks it holds, each from
    // Enter to Leave), then Leave with the same view. The views stay valid until their Leave.
    virtual void Enter(const ReaderView& view, const ReaderPlace& place) = 0;
    // Asked right after Enter: whether the walk goes on into what the hunk holds. When not, its
    // Leave follows at once, and nothing it holds is met.
    virtual bool GoesInto(const ReaderView& view, const ReaderPlace& place)
    {
        (void)view;
        (void)place;
        return true;
    }
    // Hint `index` of the question `view` begins.
    virtual void BeginHint(const ReaderView& view, std::size_t index)
    {
        (void)view;
        (void)index;
    }
    // A text among the pieces of a question's hint or a HyperPNG picture's members.
    virtual void Text(const ReaderText& text, const ReaderPlace& place)
    {
        (void)text;
        (void)place;
    }
    virtual void Leave(const ReaderView& view, const ReaderPlace& place)
    {
        (void)view;
        (void)place;
    }
};

// Every hunk from `top` down, in document order: the hunk, then its member hunks in the order of
// its members, each met exactly once (those below a hunk the visitor does not go into aside).
void WalkAsReader(const Hunk& top, ReaderVisitor& visitor);

} // namespace zov
