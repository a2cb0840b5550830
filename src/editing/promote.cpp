#include "editing/promote.h"

#include "model/document.h"
#include "model/subject_hunk.h"
#include "model/window_host.h"

namespace zov {

void Apply(const Promotion& promotion, Document& document)
{
    std::unique_ptr<Hunk> moving = promotion.from->ReleaseListed(promotion.index);
    if (!moving)
        return;
    promotion.to->AppendListed(std::move(moving));
    if (HunkWindow* open = promotion.from->window())
        open->SelectEntry(-1);
    document.modified = true;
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
    Apply({container, index, parent}, context.document);
}

} // namespace zov
