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
