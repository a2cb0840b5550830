#include "model/subject_hunk.h"

#include "model/text_ops.h"
#include "model/window_host.h"

namespace zov {

std::vector<Hunk*> SubjectHunk::ListedChildren() const
{
    std::vector<Hunk*> listed;
    listed.reserve(members.size());
    for (const Member& member : members)
        if (Hunk* child = member.hunk())
            listed.push_back(child);
    return listed;
}

Hunk* SubjectHunk::ListedAt(std::size_t index) const
{
    const std::vector<Hunk*> listed = ListedChildren();
    return index < listed.size() ? listed[index] : nullptr;
}

void SubjectHunk::AppendListed(std::unique_ptr<Hunk> hunk)
{
    Hunk& added = *hunk;
    members.emplace_back(std::move(hunk));
    if (window)
        window->AppendEntry(DisplayLine(added));
}

void SubjectHunk::AddChild(std::unique_ptr<Hunk> hunk, Choice)
{
    hunk->parent = this;
    AppendListed(std::move(hunk));
}

void RefreshEntry(const Hunk& hunk, SubjectHunk& container)
{
    HunkWindow* open = container.window;
    if (!open)
        return;
    const long selected = open->SelectedEntry();
    const std::vector<Hunk*> listed = container.ListedChildren();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (listed[i] == &hunk)
            open->ReplaceEntry(i, DisplayLine(hunk));
    }
    open->SelectEntry(selected);
}

} // namespace zov
