/*
 * Gives hunks new titles, either asked for in a dialog or put back by undo and redo. The commands
 * choose a hunk, the dialog's answer becomes a Renaming, and ApplyAndRecord either runs a
 * RenameStep or, for an unchanged title, only marks the document modified. Both paths end in
 * Retitle, so the title, the window caption and the container's entry change together.
 */
#include "editing/rename.h"

#include "model/document.h"
#include "model/subject_hunk.h"
#include "model/window_host.h"

namespace zov {

void Retitle(Hunk& hunk, const std::string& title)
{
    hunk.title = title;
    if (HunkWindow* open = hunk.window())
        open->SetCaption(hunk.title);
    if (auto* container = hunk_cast<SubjectHunk>(hunk.parent()))
        RefreshEntry(hunk, *container);
}

namespace {

void AskAndRename(const EditContext& context, Hunk& hunk)
{
    const InputAnswer answer = context.platform.Input(
        Owner::Frame(), {InputForm::Plain, "Rename Hunk", "Enter the new name for this hunk.",
                         hunk.title, 79, false});
    if (answer.endCode == kEndCancel)
        return;
    // The answer is cut to 78 characters, so a longer one loses its tail; 78 is also the title
    // limit that Replace checks.
    ApplyAndRecord({&hunk, answer.text.substr(0, 78)}, context.document, context.frame);
}

class RenameStep : public Step
{
public:
    RenameStep(Hunk& hunk, std::string before, std::string after)
        : hunk_(hunk), before_(std::move(before)), after_(std::move(after))
    {
    }
    void Undo(Document&) override { Retitle(hunk_, before_); }
    void Redo(Document&) override { Retitle(hunk_, after_); }
    std::string_view Text() const override { return "Rename"; }
    void Refers(std::vector<const Hunk*>& hunks) const override { hunks.push_back(&hunk_); }

private:
    // Held by reference: the hunk has to outlive the step, and Refers reports it as one the step
    // depends on.
    Hunk& hunk_;
    std::string before_;
    std::string after_;
};

} // namespace

void ApplyAndRecord(const Renaming& renaming, Document& document, StepSink& steps)
{
    Hunk& hunk = *renaming.hunk;
    if (hunk.title != renaming.title) {
        // The step copies the current title before it runs, because Retitle overwrites the one in
        // the hunk.
        RunAndRecord(std::make_unique<RenameStep>(hunk, hunk.title, renaming.title), document,
                     steps);
        return;
    }
    // The same title still counts as a change to save; the window and the list show it again.
    Retitle(hunk, renaming.title);
    steps.ModifiedWithoutStep();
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
