#include "editing/delete.h"

#include "editing/link_queries.h"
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

std::string LinksLoseTargetQuestion(std::size_t links, const std::string& title,
                                    const std::string& verb)
{
    const bool one = links == 1;
    return std::to_string(links) + (one ? " link leads" : " links lead") + " into \"" + title +
           "\" and would lose " + (one ? "its" : "their") + " target. " + verb +
           " it all the same?";
}

bool MayLeaveOutline(const EditContext& context, const Hunk& leaving, const std::string& caption)
{
    if (!context.document.root)
        return true;
    const std::size_t links = LinksLosingTarget(*context.document.root, leaving).size();
    if (links == 0)
        return true;
    return context.platform.MessageBox(Owner::Of(&context.window),
                                       LinksLoseTargetQuestion(links, leaving.title, caption),
                                       caption, Buttons::YesNo, Icon::Stop) == Button::Yes;
}

void Delete(const EditContext& context)
{
    std::size_t index = 0;
    if (const Hunk* child = SelectedChild(context, index);
        child && !MayLeaveOutline(context, *child, "Delete"))
        return;
    DeleteAsked(context);
}

void DeleteAsked(const EditContext& context)
{
    context.document.modified = true;
    SubjectHunk* container = ShownContainer(context);
    std::size_t index = 0;
    if (container && SelectedChild(context, index))
        Apply({container, index}, context.document);
}

} // namespace zov
