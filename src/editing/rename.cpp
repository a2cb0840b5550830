#include "editing/rename.h"

#include "model/document.h"
#include "model/subject_hunk.h"
#include "model/window_host.h"

namespace zov {
namespace {

void AskAndRename(const EditContext& context, Hunk& hunk)
{
    const InputAnswer answer = context.platform.Input(
        Owner::Frame(), {InputForm::Plain, "Rename Hunk", "Enter the new name for this hunk.",
                         hunk.title, 79, false});
    if (answer.endCode == kEndCancel)
        return;
    ApplyAndRecord({&hunk, answer.text.substr(0, 78)}, context.document, context.frame);
}

class RenameStep : public Step
{
public:
    RenameStep(Hunk& hunk, std::string before, std::string after)
        : hunk_(hunk), before_(std::move(before)), after_(std::move(after))
    {
    }
    void Undo(Document& document) override { Apply({&hunk_, before_}, document); }
    void Redo(Document& document) override { Apply({&hunk_, after_}, document); }
    std::string_view Text() const override { return "Rename"; }

private:
    Hunk& hunk_;
    std::string before_;
    std::string after_;
};

} // namespace

void Apply(const Renaming& renaming, Document& document)
{
    Hunk& hunk = *renaming.hunk;
    hunk.title = renaming.title;
    if (HunkWindow* open = hunk.window())
        open->SetCaption(hunk.title);
    if (auto* container = hunk_cast<SubjectHunk>(hunk.parent()))
        RefreshEntry(hunk, *container);
    document.modified = true;
}

void ApplyAndRecord(const Renaming& renaming, Document& document, StepSink& steps)
{
    std::string before = renaming.hunk->title;
    Apply(renaming, document);
    if (before != renaming.title)
        steps.Record(
            std::make_unique<RenameStep>(*renaming.hunk, std::move(before), renaming.title));
    else
        steps.ModifiedWithoutStep(); // the same title still counts as a change to save
}

void RenameSelected(const EditContext& context)
{
    std::size_t index = 0;
    if (Hunk* child = SelectedChild(context, index))
        AskAndRename(context, *child);
}

void RenameShown(const EditContext& context)
{
    AskAndRename(context, context.shown);
}

} // namespace zov
