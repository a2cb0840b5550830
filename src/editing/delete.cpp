/*
 * Removes the selected child from a container as one step that can be undone. Delete first asks
 * about links that would lose their target; DeleteAsked then stores the edits held by windows in
 * the child's subtree, and ApplyAndRecord wraps the removal in a step and runs it. The storing has
 * to come first, because the step discards the child's own window along with whatever was not
 * stored.
 */
#include "editing/delete.h"

#include "editing/container_change.h"
#include "editing/link_queries.h"
#include "model/document.h"
#include "model/window_host.h"

namespace zov {
namespace {

// The deleted hunk's window closes, and the hunk leaves its container for the document; taken
// back, it comes back from the document to where it stood.
class DeleteStep : public Step
{
public:
    // The index must name a listed child, as the result of ListedAt is dereferenced here;
    // ApplyAndRecord checks that before it builds the step.
    DeleteStep(std::string text, const Deletion& deletion)
        : text_(std::move(text)), hunk_(*deletion.container->ListedAt(deletion.index)),
          change_(InContainer(*deletion.container, TakeOut(*deletion.container, deletion.index)))
    {
    }
    void Undo(Document& document) override { change_->Undo(document); }
    void Redo(Document& document) override
    {
        hunk_.DiscardWindow();
        change_->Redo(document);
    }
    std::string_view Text() const override { return text_; }
    // Redone, the hunk's window closes.
    void Reloads(std::vector<Hunk*>& hunks) const override
    {
        hunks.push_back(&hunk_);
        change_->Reloads(hunks);
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.push_back(&hunk_);
        change_->Refers(hunks);
    }

private:
    std::string text_;
    Hunk& hunk_;
    std::unique_ptr<ContainerChange> change_;
};

} // namespace

void StoreSubtreeEdits(Hunk& top)
{
    // A stack instead of recursion: for a top with children A and B, the order is top, B, A.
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

Hunk* ApplyAndRecord(const Deletion& deletion, Document& document, StepSink& steps,
                     std::string text)
{
    // Looked up before the step runs, since afterwards the index no longer names this hunk. With
    // no child there, nothing is recorded.
    Hunk* leaving = deletion.container->ListedAt(deletion.index);
    if (leaving)
        RunAndRecord(std::make_unique<DeleteStep>(std::move(text), deletion), document, steps);
    return leaving;
}

std::string LinksLoseTargetQuestion(std::size_t links, const std::string& title,
                                    const std::string& verb)
{
    // One link gives "1 link leads into "Cave" and would lose its target. Delete it all the same?"
    const bool one = links == 1;
    return std::to_string(links) + (one ? " link leads" : " links lead") + " into \"" + title +
           "\" and would lose " + (one ? "its" : "their") + " target. " + verb +
           " it all the same?";
}

bool MayLeaveOutline(const EditContext& context, const Hunk& leaving, const std::string& caption)
{
    // Without a root there are no links to search.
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
    // Without a selection the question is skipped, yet DeleteAsked still runs and reports the
    // modification.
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
        // These stores are recorded ahead of the removal, so undoing once restores the child with
        // its latest text.
        StoreSubtreeEdits(*child);
        ApplyAndRecord({container, index}, context.document, context.frame, std::move(text));
    } else
        context.frame.ModifiedWithoutStep();
}

} // namespace zov
