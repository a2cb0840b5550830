/*
 * Answers what an editing command must know first: whether the shown hunk can hold children, which
 * listed child is selected, and whether the hunk still belongs to the outline.
 */
#include "editing/edit_context.h"

#include "model/document.h"
#include "model/subject_hunk.h"

namespace zov {

SubjectHunk* ShownContainer(const EditContext& context)
{
    return hunk_cast<SubjectHunk>(&context.shown);
}

Hunk* SelectedChild(const EditContext& context, std::size_t& index)
{
    const SubjectHunk* container = ShownContainer(context);
    const long selected = context.window.SelectedEntry();
    // A negative entry means no selection; index is then left unwritten.
    if (!container || selected < 0)
        return nullptr;
    index = static_cast<std::size_t>(selected);
    return container->ListedAt(index);
}

bool StillInOutline(const EditContext& context)
{
    if (context.document.InOutline(context.shown))
        return true;
    context.platform.MessageBox(Owner::Of(&context.window), kNotInOutline, "Error", Buttons::Ok,
                                Icon::Stop);
    return false;
}

} // namespace zov
