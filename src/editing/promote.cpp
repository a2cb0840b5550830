#include "editing/promote.h"

#include "editing/container_change.h"
#include "model/document.h"
#include "model/window_host.h"

namespace zov {
namespace {

// The child leaves its container for the document, and comes from there to the end of the
// parent's listed children; taken back, the same way round.
class PromoteStep : public Step
{
public:
    explicit PromoteStep(const Promotion& promotion)
        : hunk_(*promotion.from->ListedAt(promotion.index)), container_(*promotion.from),
          from_(InContainer(*promotion.from, TakeOut(*promotion.from, promotion.index))),
          to_(InContainer(*promotion.to, Append(*promotion.to, {&hunk_})))
    {
    }
    void Undo(Document& document) override
    {
        to_->Undo(document);
        from_->Undo(document);
    }
    void Redo(Document& document) override
    {
        from_->Redo(document);
        to_->Redo(document);
        // However the container was put back, no entry of its window stays selected.
        if (HunkWindow* open = container_.window())
            open->SelectEntry(-1);
    }
    std::string_view Text() const override { return "Promote"; }
    void Reloads(std::vector<Hunk*>& hunks) const override
    {
        from_->Reloads(hunks);
        to_->Reloads(hunks);
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.push_back(&hunk_);
        from_->Refers(hunks);
        to_->Refers(hunks);
    }

private:
    Hunk& hunk_;
    SubjectHunk& container_; // the one the hunk leaves
    std::unique_ptr<ContainerChange> from_;
    std::unique_ptr<ContainerChange> to_;
};

} // namespace

void ApplyAndRecord(const Promotion& promotion, Document& document, StepSink& steps)
{
    if (promotion.from->ListedAt(promotion.index))
        RunAndRecord(std::make_unique<PromoteStep>(promotion), document, steps);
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
