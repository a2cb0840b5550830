#pragma once

#include "model/hunk.h"

namespace zov {

// The creation dialog's answer: where a new hunk goes.
enum class Choice : std::uint16_t
{
    Cancel = 2,
    Sibling = 201,
    Child = 202,
};

// A branch of the outline, and the base of the two other containers (hints and HyperPNG
// pictures). Its members are child hunks in document order.
//
// The listed children are the hunks its window lists and into which reading and creating add:
// for subjects and HyperPNG pictures the member hunks themselves; a hint's window keeps a list
// of its own while it is open (see HintHunk).
class SubjectHunk : public Hunk
{
public:
    explicit SubjectHunk(Hunk* parentHunk) : SubjectHunk(HunkKind::Subject, parentHunk) {}
    static bool Covers(HunkKind kind)
    {
        return kind == HunkKind::Subject || kind == HunkKind::Hint || kind == HunkKind::HyperPng;
    }

    virtual std::vector<Hunk*> ListedChildren() const;
    std::size_t ListedCount() const { return ListedChildren().size(); }
    Hunk* ListedAt(std::size_t index) const;
    // Appends a hunk to the listed children and, when the window is open, its line to the
    // window's list. The hunk's parent must already be this container.
    virtual void AppendListed(std::unique_ptr<Hunk> hunk);

    // Places a newly created hunk whose parent is this container.
    virtual void AddChild(std::unique_ptr<Hunk> hunk, Choice choice);

protected:
    SubjectHunk(HunkKind kind, Hunk* parentHunk) : Hunk(kind, parentHunk) {}
};

// Redraws the hunk's line wherever it stands in the container's open window, keeping the
// window's selection.
void RefreshEntry(const Hunk& hunk, SubjectHunk& container);

} // namespace zov
