#include "model/document.h"

#include "model/outline_walk.h"

namespace zov {

Document::Document() : versionHunk(MakeVersionHunk()), infoHunk(std::make_unique<InfoHunk>()) {}

namespace {

// From this many hunks on, a replaced outline is destroyed on a thread of its own.
constexpr std::size_t kDisposeAside = 20000;

// Closes the window of every hunk of the subtree, at once and without storing edits; the hunks
// live on. Returns how many hunks the subtree holds.
std::size_t DiscardWindows(Hunk& top)
{
    std::size_t count = 0;
    ForEachHunk(top, [&](Hunk& hunk, std::size_t) {
        hunk.DiscardWindow();
        ++count;
    });
    return count;
}

// What goes when an outline is replaced; the texts last.
struct Remains
{
    TextArena texts;
    std::unique_ptr<Hunk> root;
    std::vector<std::unique_ptr<Hunk>> detached;
};

} // namespace

Document::~Document()
{
    if (disposal_.joinable())
        disposal_.join();
    // Links anywhere may point anywhere: destroy everything together, the outline first.
    root.reset();
    detached_.clear();
}

void Document::ReplaceRoot(std::unique_ptr<Hunk> newRoot)
{
    Replace(std::move(newRoot), TextArena(), {}, LinkNotes());
}

void Document::ReplaceOutline(Document& read)
{
    Replace(std::move(read.root), std::move(read.texts), std::move(read.detached_),
            std::move(read.linkNotes));
    read.texts = TextArena();
    read.detached_.clear();
    read.linkNotes.Clear();
    ++read.outlineNumber_;
}

void Document::Replace(std::unique_ptr<Hunk> newRoot, TextArena newTexts,
                       std::vector<std::unique_ptr<Hunk>> newDetached, LinkNotes newNotes)
{
    // Every window of the old outline closes first, here, while the whole outline still stands
    // (a detached link's window shows its target's titles). Closing a hint's window may hand
    // hunks it held back to the detached ones, which are then visited too.
    std::size_t count = root ? DiscardWindows(*root) : 0;
    for (std::size_t i = 0; i < detached_.size(); ++i)
        count += DiscardWindows(*detached_[i]);
    Remains remains{std::move(texts), std::move(root), std::move(detached_)};
    texts = std::move(newTexts);
    detached_ = std::move(newDetached);
    linkNotes = std::move(newNotes);
    root = std::move(newRoot);
    ++outlineNumber_;
    if (count < kDisposeAside)
        return; // small enough to go at once
    try {
        auto aside = std::make_unique<Remains>(std::move(remains));
        if (disposal_.joinable())
            disposal_.join();
        disposal_ = std::thread([gone = std::move(aside)]() mutable { gone.reset(); });
    } catch (const std::exception&) {
        // No memory or no thread to spare (the outline may be replaced because memory ran
        // out): it goes here and now, at the end of this call or with the failed thread.
    }
}

void Document::KeepDetached(std::unique_ptr<Hunk> hunk)
{
    if (hunk)
        detached_.push_back(std::move(hunk));
}

std::unique_ptr<Hunk> Document::TakeDetached(const Hunk& hunk)
{
    for (std::size_t i = detached_.size(); i-- > 0;) {
        if (detached_[i].get() != &hunk)
            continue;
        std::unique_ptr<Hunk> taken = std::move(detached_[i]);
        detached_.erase(detached_.begin() + static_cast<std::ptrdiff_t>(i));
        return taken;
    }
    return nullptr;
}

bool Document::InOutline(const Hunk& hunk) const
{
    const Hunk* top = &hunk;
    while (top->parent())
        top = top->parent();
    return top == root.get();
}

} // namespace zov
