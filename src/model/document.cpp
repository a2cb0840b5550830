#include "model/document.h"

namespace zov {

Document::Document() : versionHunk(MakeVersionHunk()), infoHunk(std::make_unique<InfoHunk>()) {}

Document::~Document()
{
    // Links anywhere may point anywhere: destroy everything together, the outline first.
    root.reset();
    detached_.clear();
}

void Document::ReplaceRoot(std::unique_ptr<Hunk> newRoot)
{
    // Windows still open on detached hunks close first, while the outline that they may show
    // (a detached link's target) still stands.
    std::vector<Hunk*> pending;
    for (const std::unique_ptr<Hunk>& kept : detached_)
        pending.push_back(kept.get());
    while (!pending.empty()) {
        Hunk* next = pending.back();
        pending.pop_back();
        next->DiscardWindow();
        for (const Member& member : next->members())
            if (Hunk* child = member.hunk())
                pending.push_back(child);
    }
    root.reset();
    detached_.clear();
    texts.Clear();
    root = std::move(newRoot);
}

void Document::KeepDetached(std::unique_ptr<Hunk> hunk)
{
    if (hunk)
        detached_.push_back(std::move(hunk));
}

bool Document::InOutline(const Hunk& hunk) const
{
    const Hunk* top = &hunk;
    while (top->parent())
        top = top->parent();
    return top == root.get();
}

} // namespace zov
