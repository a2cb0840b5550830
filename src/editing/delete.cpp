#include "editing/delete.h"

#include "editing/link_queries.h"
#include "model/document.h"
#include "model/hint_hunk.h"
#include "model/window_host.h"

namespace zov {
namespace {

// The deleted hunk comes back from the document to where it stood: a hint's members and
// listing are put back whole, any other container's child at its place.
class DeleteStep : public Step
{
public:
    DeleteStep(std::string text, const Deletion& deletion, Hunk& hunk, std::size_t position)
        : text_(std::move(text)), deletion_(deletion), hunk_(hunk), position_(position),
          hint_(hunk_cast<HintHunk>(deletion.container))
    {
    }
    void RecordHint(HintHunk::State before, HintHunk::State after)
    {
        before_ = std::move(before);
        after_ = std::move(after);
    }
    void Undo(Document& document) override
    {
        if (hint_) {
            RestoreHint(*hint_, before_, document, false);
            return;
        }
        std::unique_ptr<Hunk> back = document.TakeDetached(hunk_);
        if (!back)
            return;
        deletion_.container->PutBackListed(deletion_.index, position_, std::move(back));
        if (HunkWindow* open = deletion_.container->window())
            open->SelectEntry(static_cast<long>(deletion_.index));
    }
    void Redo(Document& document) override
    {
        hunk_.DiscardWindow();
        if (hint_) {
            RestoreHint(*hint_, after_, document, false);
            return;
        }
        if (deletion_.container->ListedAt(deletion_.index) == &hunk_)
            Apply(deletion_, document);
    }
    std::string_view Text() const override { return text_; }
    // Redone, the hunk's window closes.
    void Reloads(std::vector<Hunk*>& hunks) const override
    {
        hunks.push_back(&hunk_);
        ReloadsIfListedAnew(hint_, before_, after_, hunks);
    }

private:
    std::string text_;
    Deletion deletion_;
    Hunk& hunk_;
    std::size_t position_;
    HintHunk* hint_;
    HintHunk::State before_;
    HintHunk::State after_;
};

} // namespace

void StoreSubtreeEdits(Hunk& top)
{
    std::vector<Hunk*> pending{&top};
    while (!pending.empty()) {
        Hunk* next = pending.back();
        pending.pop_back();
        if (HunkWindow* open = next->window())
            open->CommitEdits();
        for (const Member& member : next->members())
            if (Hunk* child = member.hunk())
                pending.push_back(child);
    }
}

Hunk* Apply(const Deletion& deletion, Document& document)
{
    SubjectHunk& container = *deletion.container;
    Hunk* leaving = container.ListedAt(deletion.index);
    if (!leaving)
        return nullptr;
    leaving->DiscardWindow();
    std::unique_ptr<Hunk> taken = container.ReleaseListed(deletion.index);
    if (HunkWindow* open = container.window())
        open->SelectEntry(-1);
    document.KeepDetached(std::move(taken));
    document.modified = true;
    return leaving;
}

Hunk* ApplyAndRecord(const Deletion& deletion, Document& document, StepSink& steps,
                     std::string text)
{
    SubjectHunk& container = *deletion.container;
    Hunk* leaving = container.ListedAt(deletion.index);
    if (!leaving)
        return nullptr;
    auto* hint = hunk_cast<HintHunk>(&container);
    HintHunk::State before;
    if (hint)
        before = hint->Record();
    const std::size_t position = container.MemberOfHunk(deletion.index);
    Apply(deletion, document);
    auto step = std::make_unique<DeleteStep>(std::move(text), deletion, *leaving, position);
    if (hint)
        step->RecordHint(std::move(before), hint->Record());
    steps.Record(std::move(step));
    return leaving;
}

std::string LinksLoseTargetQuestion(std::size_t links, const std::string& title,
                                    const std::string& verb)
{
    const bool one = links == 1;
    return std::to_string(links) + (one ? " link leads" : " links lead") + " into \"" + title +
           "\" and would lose " + (one ? "its" : "their") + " target. " + verb +
           " it all the same?";
}

bool MayLeaveOutline(const EditContext& context, const Hunk& leaving, const std::string& caption)
{
    if (!context.document.root)
        return true;
    const std::size_t links = LinksLosingTarget(*context.document.root, leaving).size();
    if (links == 0)
        return true;
    // Enter must never destroy: No is the default.
    return context.platform.MessageBoxWithDefault(
               Owner::Of(&context.window), LinksLoseTargetQuestion(links, leaving.title, caption),
               caption, Buttons::YesNo, Icon::Stop, Button::No) == Button::Yes;
}

void Delete(const EditContext& context)
{
    std::size_t index = 0;
    if (const Hunk* child = SelectedChild(context, index);
        child && !MayLeaveOutline(context, *child, "Delete"))
        return;
    DeleteAsked(context);
}

void DeleteAsked(const EditContext& context, std::string text)
{
    SubjectHunk* container = ShownContainer(context);
    std::size_t index = 0;
    if (Hunk* child = container ? SelectedChild(context, index) : nullptr) {
        StoreSubtreeEdits(*child);
        ApplyAndRecord({container, index}, context.document, context.frame, std::move(text));
    } else
        MarkModifiedWithoutStep(context.document, context.frame);
}

} // namespace zov
