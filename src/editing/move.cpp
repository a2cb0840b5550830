#include "editing/move.h"

#include "model/document.h"
#include "model/hint_hunk.h"
#include "model/window_host.h"

namespace zov {
namespace {

// A move among the children of a container other than a hint: the same move the other way
// round takes it back.
class MoveStep : public Step
{
public:
    explicit MoveStep(const Moving& moving) : moving_(moving) {}
    void Undo(Document& document) override
    {
        Apply({moving_.container, moving_.to, moving_.from}, document);
    }
    void Redo(Document& document) override { Apply(moving_, document); }
    std::string_view Text() const override { return "Move"; }

private:
    Moving moving_;
};

} // namespace

void Apply(const Moving& moving, Document& document)
{
    SubjectHunk& container = *moving.container;
    container.MoveListed(moving.from, moving.to);
    if (HunkWindow* open = container.window())
        open->SelectEntry(static_cast<long>(moving.to));
    document.modified = true;
}

void ApplyAndRecord(const Moving& moving, Document& document, StepSink& steps)
{
    auto* hint = hunk_cast<HintHunk>(moving.container);
    HintHunk::State before;
    if (hint)
        before = hint->Record();
    Apply(moving, document);
    if (moving.from == moving.to)
        steps.ModifiedWithoutStep(); // the order stays
    else if (hint)
        steps.Record(MakeHintStep("Move", *hint, std::move(before), hint->Record(), false));
    else
        steps.Record(std::make_unique<MoveStep>(moving));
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
    if (answer.endCode != kEndOk || answer.selection < 0 ||
        static_cast<std::size_t>(answer.selection) > count)
        return;
    const long after = answer.selection - 1; // the child it goes after, -1 for the top
    const long at = static_cast<long>(from);
    if (after == at)
        return;
    const std::size_t to = static_cast<std::size_t>(after < at ? after + 1 : after);
    ApplyAndRecord({container, from, to}, context.document, context.frame);
}

} // namespace zov
