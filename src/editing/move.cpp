/*
 * Moves a listed child to another place in its container and makes that undoable. Move turns the
 * selected child and the chosen entry into two indexes, and ApplyAndRecord runs a MoveStep for
 * them unless they are equal. The step hands its work to a Reorder wrapped by InContainer, whose
 * Put serves both directions: undo is the same move with the indexes exchanged.
 */
#include "editing/move.h"

#include "editing/container_change.h"
#include "model/document.h"
#include "model/window_host.h"

namespace zov {
namespace {

// Listed child `from` goes to `to` and its entry is selected; the same move the other way round
// takes it back.
class Reorder : public ContainerChange
{
public:
    // Notes which child stands at `from` now, so the object must be made before the move is
    // carried out.
    explicit Reorder(const Moving& moving)
        : moving_(moving), hunk_(moving.container->ListedAt(moving.from))
    {
    }
    void Redo(Document&) override { Put(moving_.from, moving_.to); }
    void Undo(Document&) override { Put(moving_.to, moving_.from); }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.insert(hunks.end(), {moving_.container, hunk_});
    }

private:
    void Put(std::size_t from, std::size_t to)
    {
        // Indexes alone could hit another child if the list were no longer as recorded, so the
        // noted child must still stand at `from` and `to` must lie in the list; otherwise nothing
        // is moved or selected.
        SubjectHunk& container = *moving_.container;
        if (!ZOV_AS_RECORDED(hunk_ && container.ListedAt(from) == hunk_ &&
                             to < container.ListedCount()))
            return;
        container.MoveListed(from, to);
        if (HunkWindow* open = container.window())
            open->SelectEntry(static_cast<long>(to));
    }

    Moving moving_;
    Hunk* hunk_;
};

class MoveStep : public Step
{
public:
    explicit MoveStep(const Moving& moving)
        : change_(InContainer(*moving.container, std::make_unique<Reorder>(moving)))
    {
    }
    void Undo(Document& document) override { change_->Undo(document); }
    void Redo(Document& document) override { change_->Redo(document); }
    std::string_view Text() const override { return "Move"; }
    void Reloads(std::vector<Hunk*>& hunks) const override { change_->Reloads(hunks); }
    void Refers(std::vector<const Hunk*>& hunks) const override { change_->Refers(hunks); }

private:
    std::unique_ptr<ContainerChange> change_;
};

} // namespace

void ApplyAndRecord(const Moving& moving, Document& document, StepSink& steps)
{
    if (moving.from != moving.to) {
        RunAndRecord(std::make_unique<MoveStep>(moving), document, steps);
        return;
    }
    // The order stays, and the entry is selected again: a change to save all the same.
    if (HunkWindow* open = moving.container->window())
        open->SelectEntry(static_cast<long>(moving.to));
    steps.ModifiedWithoutStep();
}

void Move(const EditContext& context)
{
    SubjectHunk* container = ShownContainer(context);
    if (!container || !StillInOutline(context))
        return;
    std::size_t from = 0;
    Hunk* moving = SelectedChild(context, from);
    if (!moving) {
        context.platform.MessageBox(Owner::Of(&context.window), "No item is currently selected.",
                                    "Error", Buttons::Ok, Icon::Stop);
        return;
    }
    // "<top of list>" stands before the first child: entry k is the place after child k - 1.
    std::vector<std::string> entries{"<top of list>"};
    for (const Hunk* child : container->ListedChildren())
        entries.push_back(child->title);
    const std::size_t count = entries.size() - 1;
    const HunkAnswer answer = context.platform.ChooseHunk(
        Owner::Of(&context.window), {"Move Hunk",
                                     "Select the new location for the hunk \"" + moving->title +
                                         "\".  It will be placed after the selected item.",
                                     std::move(entries), -1});
    // The list has count + 1 entries, so a selection equal to count is the last child. OK with
    // nothing selected arrives as -1 and ends here too.
    if (answer.endCode != kEndOk || answer.selection < 0 ||
        static_cast<std::size_t>(answer.selection) > count)
        return;
    const long after = answer.selection - 1; // the child it goes after, -1 for the top
    // Signed like `after`, so that -1 for the top compares as less than child 0.
    const long at = static_cast<long>(from);
    if (after == at)
        return;
    // `to` counts places with the child already taken out. With A B C D and B (1) moving, choosing
    // D gives after 3 and to 3: A C D B. Choosing the top gives after -1 and to 0. Choosing A
    // gives after 0 and to 1, its own place, which ApplyAndRecord handles without a step.
    const std::size_t to = static_cast<std::size_t>(after < at ? after + 1 : after);
    ApplyAndRecord({container, from, to}, context.document, context.frame);
}

} // namespace zov
