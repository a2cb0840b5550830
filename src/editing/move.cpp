#include "editing/move.h"

#include "model/document.h"
#include "model/subject_hunk.h"
#include "model/window_host.h"

namespace zov {

void Apply(const Moving& moving, Document& document)
{
    SubjectHunk& container = *moving.container;
    container.MoveListed(moving.from, moving.to);
    if (HunkWindow* open = container.window())
        open->SelectEntry(static_cast<long>(moving.to));
    document.modified = true;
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
    Apply({container, from, to}, context.document);
}

} // namespace zov
