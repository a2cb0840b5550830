#include "editing/promote.h"

#include "model/document.h"
#include "model/hint_hunk.h"
#include "model/window_host.h"

namespace zov {
namespace {

// One of the two containers of a promotion: a hint is put back whole from its recorded states,
// any other container by the child's place.
struct Side
{
    explicit Side(SubjectHunk& of) : container(of), hint(hunk_cast<HintHunk>(&of))
    {
        if (hint)
            before = hint->Record();
    }
    SubjectHunk& container;
    HintHunk* hint;
    HintHunk::State before;
    HintHunk::State after;
};

class PromoteStep : public Step
{
public:
    PromoteStep(Hunk& hunk, Side from, std::size_t index, std::size_t position, Side to,
                std::size_t toIndex)
        : hunk_(hunk), from_(std::move(from)), index_(index), position_(position),
          to_(std::move(to)), toIndex_(toIndex)
    {
    }
    void Undo(Document& document) override
    {
        std::unique_ptr<Hunk> moving =
            to_.hint ? RestoreHint(*to_.hint, to_.before, document, false, nullptr, &hunk_)
                     : TakeListed(to_.container, toIndex_, hunk_);
        if (!moving)
            return;
        if (from_.hint) {
            RestoreHint(*from_.hint, from_.before, document, false, std::move(moving));
            return;
        }
        from_.container.PutBackListed(index_, position_, std::move(moving));
        if (HunkWindow* open = from_.container.window())
            open->SelectEntry(static_cast<long>(index_));
    }
    void Redo(Document& document) override
    {
        std::unique_ptr<Hunk> moving =
            from_.hint ? RestoreHint(*from_.hint, from_.after, document, false, nullptr, &hunk_)
                       : TakeListed(from_.container, index_, hunk_);
        if (!moving)
            return;
        if (HunkWindow* open = from_.container.window())
            open->SelectEntry(-1);
        if (to_.hint)
            RestoreHint(*to_.hint, to_.after, document, false, std::move(moving));
        else
            to_.container.AppendListed(std::move(moving));
    }
    std::string_view Text() const override { return "Promote"; }
    void Reloads(std::vector<Hunk*>& hunks) const override
    {
        ReloadsIfListedAnew(from_.hint, from_.before, from_.after, hunks);
        ReloadsIfListedAnew(to_.hint, to_.before, to_.after, hunks);
    }

private:
    Hunk& hunk_;
    Side from_;
    std::size_t index_;
    std::size_t position_;
    Side to_;
    std::size_t toIndex_;
};

} // namespace

void Apply(const Promotion& promotion, Document& document)
{
    std::unique_ptr<Hunk> moving = promotion.from->ReleaseListed(promotion.index);
    if (!moving)
        return;
    promotion.to->AppendListed(std::move(moving));
    if (HunkWindow* open = promotion.from->window())
        open->SelectEntry(-1);
    document.modified = true;
}

void ApplyAndRecord(const Promotion& promotion, Document& document, StepSink& steps)
{
    Hunk* moving = promotion.from->ListedAt(promotion.index);
    if (!moving)
        return;
    Side from(*promotion.from);
    Side to(*promotion.to);
    const std::size_t position = promotion.from->MemberOfHunk(promotion.index);
    Apply(promotion, document);
    if (from.hint)
        from.after = from.hint->Record();
    if (to.hint)
        to.after = to.hint->Record();
    const std::size_t toIndex = promotion.to->ListedCount() - 1;
    steps.Record(std::make_unique<PromoteStep>(*moving, std::move(from), promotion.index, position,
                                               std::move(to), toIndex));
}

void Promote(const EditContext& context)
{
    SubjectHunk* container = ShownContainer(context);
    if (!container || !StillInOutline(context))
        return;
    std::size_t index = 0;
    auto* parent = hunk_cast<SubjectHunk>(container->parent());
    if (!SelectedChild(context, index) || !parent)
        return;
    ApplyAndRecord({container, index, parent}, context.document, context.frame);
}

} // namespace zov
