#include "editing/delete.h"

#include "model/document.h"
#include "model/subject_hunk.h"
#include "model/window_host.h"

namespace zov {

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

void Delete(const EditContext& context)
{
    context.document.modified = true;
    SubjectHunk* container = ShownContainer(context);
    std::size_t index = 0;
    if (container && SelectedChild(context, index))
        Apply({container, index}, context.document);
}

} // namespace zov
