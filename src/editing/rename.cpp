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
    Apply({&hunk, answer.text.substr(0, 78)}, context.document);
}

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
