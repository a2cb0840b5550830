#include "editing/undo_stack.h"

#include "model/document.h"
#include "model/link_hunk.h"
#include "model/subject_hunk.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace zov {
namespace {

// While a step is taken back or made again.
class Stepping
{
public:
    explicit Stepping(bool& on) : on_(on) { on_ = true; }
    ~Stepping() { on_ = false; }
    Stepping(const Stepping&) = delete;
    Stepping& operator=(const Stepping&) = delete;

private:
    bool& on_;
};

// Every hunk of the subtree, those a hint's window holds back in its list included.
template <class Visit> void ForEachOwned(const Hunk& top, Visit visit)
{
    std::vector<const Hunk*> pending{&top};
    while (!pending.empty()) {
        const Hunk* next = pending.back();
        pending.pop_back();
        visit(*next);
        if (const auto* container = hunk_cast<SubjectHunk>(next)) {
            for (const Hunk* child : container->ListedChildren())
                pending.push_back(child);
            continue;
        }
        for (const Member& member : next->members())
            if (const Hunk* child = member.hunk())
                pending.push_back(child);
    }
}

const Hunk& TopOf(const Hunk& hunk)
{
    const Hunk* top = &hunk;
    while (top->parent())
        top = top->parent();
    return *top;
}

} // namespace

UndoStack::UndoStack(Document& document, std::size_t limit)
    : document_(document), limit_(std::max<std::size_t>(limit, 1)),
      outline_(document.outlineNumber())
{
}

UndoStack::~UndoStack() = default;

bool UndoStack::FollowOutline()
{
    if (!Stale())
        return false;
    // The steps refer to hunks that went with the old outline: they go without a look at them.
    steps_.clear();
    index_ = 0;
    saved_ = 0;
    modifiedWithoutStep_ = document_.modified;
    outline_ = document_.outlineNumber();
    Publish();
    return true;
}

void UndoStack::Record(std::unique_ptr<Step> step)
{
    // Windows load their hunks again without storing: nothing records while a step runs.
    if (!step || !ZOV_AS_RECORDED(!stepping_))
        return;
    FollowOutline();
    // The steps there were to redo go; what they kept out of the outline the document keeps, as
    // a view of the outline may have seen it only a moment ago.
    steps_.resize(index_);
    if (saved_ && *saved_ > index_)
        saved_.reset(); // the file holds a state no step leads back to
    steps_.push_back(std::move(step));
    ++index_;
    DropBeyondLimit();
    Publish();
}

void UndoStack::ModifiedWithoutStep()
{
    FollowOutline();
    modifiedWithoutStep_ = true;
    Publish();
}

void UndoStack::Saved()
{
    FollowOutline();
    saved_ = index_;
    modifiedWithoutStep_ = false;
    Publish();
}

bool UndoStack::Undo()
{
    FollowOutline();
    if (index_ == 0)
        return false;
    StoreEditsBefore(*steps_[index_ - 1]);
    {
        Stepping stepping(stepping_);
        steps_[index_ - 1]->Undo(document_);
    }
    --index_;
    Publish();
    return true;
}

bool UndoStack::Redo()
{
    FollowOutline();
    if (index_ == steps_.size())
        return false;
    StoreEditsBefore(*steps_[index_]);
    if (index_ == steps_.size())
        return false;
    {
        Stepping stepping(stepping_);
        steps_[index_]->Redo(document_);
    }
    ++index_;
    Publish();
    return true;
}

void UndoStack::SetLimit(std::size_t limit)
{
    FollowOutline();
    limit_ = std::max<std::size_t>(limit, 1);
    DropBeyondLimit();
    Publish();
}

const Step* UndoStack::ToUndo() const
{
    return Stale() || index_ == 0 ? nullptr : steps_[index_ - 1].get();
}

const Step* UndoStack::ToRedo() const
{
    return Stale() || index_ == steps_.size() ? nullptr : steps_[index_].get();
}

std::size_t UndoStack::index() const
{
    return Stale() ? 0 : index_;
}

std::size_t UndoStack::count() const
{
    return Stale() ? 0 : steps_.size();
}

bool UndoStack::Modified() const
{
    if (Stale())
        return document_.modified;
    if (modifiedWithoutStep_ || !saved_)
        return true;
    // Steps that do not mark the document modified do not count, either way.
    const std::size_t from = std::min(*saved_, index_);
    const std::size_t to = std::max(*saved_, index_);
    for (std::size_t i = from; i < to; ++i)
        if (steps_[i]->MarksModified())
            return true;
    return false;
}

void UndoStack::Publish()
{
    document_.modified = Modified();
    if (changed)
        changed();
}

void UndoStack::DropBeyondLimit()
{
    if (steps_.size() <= limit_)
        return;
    // The oldest steps made go first; only when none is left to take back (a lower limit) do
    // the last ones to redo go.
    std::vector<std::unique_ptr<Step>> dropped;
    while (steps_.size() > limit_) {
        if (index_ == 0) {
            dropped.push_back(std::move(steps_.back()));
            steps_.pop_back();
            if (saved_ && *saved_ > steps_.size())
                saved_.reset();
            continue;
        }
        dropped.push_back(std::move(steps_.front()));
        steps_.pop_front();
        --index_;
        saved_ = saved_ && *saved_ > 0 ? std::optional(*saved_ - 1) : std::nullopt;
    }
    Discard(std::move(dropped));
}

void UndoStack::Discard(std::vector<std::unique_ptr<Step>> gone)
{
    if (gone.empty())
        return;
    // The tops of the subtrees out of the outline that the steps that go refer to: the only
    // hunks they may have kept alive.
    std::vector<const Hunk*> referred;
    for (const std::unique_ptr<Step>& step : gone)
        step->Refers(referred);
    gone.clear();
    std::unordered_set<const Hunk*> kept;
    for (const std::unique_ptr<Hunk>& detached : document_.detached())
        kept.insert(detached.get());
    std::unordered_set<const Hunk*> candidates;
    for (const Hunk* hunk : referred)
        if (hunk && kept.contains(&TopOf(*hunk)))
            candidates.insert(&TopOf(*hunk));
    if (candidates.empty())
        return;

    // A candidate lives on when a step that stays refers to a hunk in it or a window is open
    // inside it.
    std::vector<const Hunk*> staying;
    for (const std::unique_ptr<Step>& step : steps_)
        step->Refers(staying);
    const std::unordered_set<const Hunk*> referredStill(staying.begin(), staying.end());
    std::unordered_map<const Hunk*, const Hunk*> topOf; // every hunk of a doomed subtree
    std::vector<const Hunk*> living;                    // subtrees whose links still count
    for (const Hunk* top : candidates) {
        bool lives = false;
        ForEachOwned(*top, [&](const Hunk& hunk) {
            topOf.emplace(&hunk, top);
            lives = lives || hunk.window() || referredStill.contains(&hunk);
        });
        if (lives)
            living.push_back(top);
    }
    std::unordered_set<const Hunk*> doomed(candidates.begin(), candidates.end());
    for (const Hunk* top : living)
        doomed.erase(top);
    // ... or when a link in a subtree that lives on leads into it: the outline, the subtrees the
    // document keeps for other steps, and the candidates saved so far.
    if (document_.root)
        living.push_back(document_.root.get());
    for (const std::unique_ptr<Hunk>& detached : document_.detached())
        if (!candidates.contains(detached.get()))
            living.push_back(detached.get());
    while (!living.empty() && !doomed.empty()) {
        const Hunk* next = living.back();
        living.pop_back();
        ForEachOwned(*next, [&](const Hunk& hunk) {
            const auto* link = hunk_cast<LinkHunk>(&hunk);
            if (!link || !link->target)
                return;
            const auto found = topOf.find(link->target);
            if (found != topOf.end() && doomed.erase(found->second) > 0)
                living.push_back(found->second);
        });
    }
    for (const Hunk* top : doomed)
        document_.TakeDetached(*top).reset();
}

} // namespace zov
