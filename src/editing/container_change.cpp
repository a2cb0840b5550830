/*
 * Provides the undoable changes to a container's listed hunks: taking one out and appending
 * several. Hunks outside the outline are owned by the document, which keeps them detached, while
 * the changes hold plain pointers by which to fetch them again. For a hint, InContainer wraps the
 * plain change in a HintChange, which runs it once and from then on restores recorded states
 * instead. Redo and Undo must alternate, starting with Redo, because each relies on the state the
 * other left.
 */
#include "editing/container_change.h"

#include "model/document.h"
#include "model/hint_hunk.h"
#include "model/window_host.h"

#include <optional>

namespace zov {
namespace {

// A hint's part of a step: made the first time by the plain change, between two records of the
// hint, then put back whole from them.
class HintChange : public ContainerChange
{
public:
    // Records the hint's state at construction, so this must be built before the change is made.
    HintChange(HintHunk& hint, std::unique_ptr<ContainerChange> first, bool rewritesText)
        : hint_(hint), first_(std::move(first)), before_(hint.Record()), rewritesText_(rewritesText)
    {
    }
    void Redo(Document& document) override
    {
        if (after_) {
            RestoreHint(hint_, *after_, document, rewritesText_);
            return;
        }
        // The first time only: the plain change does the work, and the state it leaves is
        // recorded. It is then dropped, since later undoing and redoing work from the two records.
        first_->Redo(document);
        first_.reset();
        after_ = hint_.Record();
    }
    void Undo(Document& document) override
    {
        if (ZOV_AS_RECORDED(after_.has_value()))
            RestoreHint(hint_, before_, document, rewritesText_);
    }
    void Reloads(std::vector<Hunk*>& hunks) const override
    {
        // When the text is rewritten the hint is reported without comparing; otherwise the two
        // records decide, and before the first Redo there is no second one to compare.
        if (rewritesText_)
            hunks.push_back(&hint_);
        else if (after_)
            ReloadsIfListedAnew(hint_, before_, *after_, hunks);
    }
    // Gathers the hunks this step still points to, including those named in the records, which may
    // stand outside the outline. The plain change is asked only while it exists.
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.push_back(&hint_);
        if (first_)
            first_->Refers(hunks);
        ReferredBy(before_, hunks);
        if (after_)
            ReferredBy(*after_, hunks);
    }

private:
    HintHunk& hint_;
    std::unique_ptr<ContainerChange> first_; // until the change is first made
    HintHunk::State before_;
    std::optional<HintHunk::State> after_;
    bool rewritesText_;
};

// Keeps two places for the hunk: its index among the listed hunks and its position among all
// members. Both are taken while it is still in the container, as they cannot be read off once it
// is out.
class TakeOutChange : public ContainerChange
{
public:
    TakeOutChange(SubjectHunk& container, std::size_t index)
        : container_(container), index_(index), hunk_(container.ListedAt(index)),
          position_(container.MemberOfHunk(index))
    {
    }
    void Redo(Document& document) override
    {
        if (!ZOV_AS_RECORDED(hunk_ != nullptr))
            return;
        // Ownership passes to the document here, which keeps hunk_ pointing at a living object
        // until Undo asks for it back.
        document.KeepDetached(TakeListed(container_, index_, *hunk_));
        if (HunkWindow* open = container_.window())
            open->SelectEntry(-1);
    }
    void Undo(Document& document) override
    {
        std::unique_ptr<Hunk> back = hunk_ ? TakeKept(document, *hunk_) : nullptr;
        if (!back)
            return;
        container_.PutBackListed(index_, position_, std::move(back));
        if (HunkWindow* open = container_.window())
            open->SelectEntry(static_cast<long>(index_));
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.insert(hunks.end(), {&container_, hunk_});
    }

private:
    SubjectHunk& container_;
    std::size_t index_;
    Hunk* hunk_;
    std::size_t position_;
};

// Expects its hunks to be in the document's keeping before the first Redo, just as Undo leaves
// them. The starting index is the listed count at construction, so the container must have that
// count again at each Redo.
class AppendChange : public ContainerChange
{
public:
    AppendChange(SubjectHunk& container, std::vector<Hunk*> hunks)
        : container_(container), first_(container.ListedCount()), hunks_(std::move(hunks))
    {
    }
    void Redo(Document& document) override
    {
        if (!ZOV_AS_RECORDED(container_.ListedCount() == first_))
            return;
        for (Hunk* hunk : hunks_)
            if (std::unique_ptr<Hunk> back = TakeKept(document, *hunk))
                container_.AppendListed(std::move(back));
    }
    void Undo(Document& document) override
    {
        // Runs from last to first so that the remaining indexes hold: with first_ 4 and three
        // hunks it takes out 6, 5, 4. Going forward, the removal at 4 would shift the others down.
        for (std::size_t i = hunks_.size(); i-- > 0;)
            document.KeepDetached(TakeListed(container_, first_ + i, *hunks_[i]));
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.push_back(&container_);
        hunks.insert(hunks.end(), hunks_.begin(), hunks_.end());
    }

private:
    SubjectHunk& container_;
    std::size_t first_; // the index of the first hunk appended
    std::vector<Hunk*> hunks_;
};

} // namespace

// For a container that is not a hint, the plain change is returned as it is and rewritesText has
// no effect.
std::unique_ptr<ContainerChange>
InContainer(SubjectHunk& container, std::unique_ptr<ContainerChange> plain, bool rewritesText)
{
    if (auto* hint = hunk_cast<HintHunk>(&container))
        return std::make_unique<HintChange>(*hint, std::move(plain), rewritesText);
    return plain;
}

std::unique_ptr<ContainerChange> TakeOut(SubjectHunk& container, std::size_t index)
{
    return std::make_unique<TakeOutChange>(container, index);
}

std::unique_ptr<ContainerChange> Append(SubjectHunk& container, std::vector<Hunk*> hunks)
{
    return std::make_unique<AppendChange>(container, std::move(hunks));
}

} // namespace zov
