/*
 * Changes a link's target and describes the way to it, found by following parent links upwards
 * from the target.
 */
#include "model/link_hunk.h"

#include "model/document.h"

#include <algorithm>

namespace zov {

void LinkHunk::SetTarget(Hunk* newTarget, Document& document)
{
    target = newTarget;
    // Otherwise a later return to the noted target would make the old note count again.
    document.linkNotes.Forget(*this);
    document.modified = true;
}

std::vector<const Hunk*> TargetChain(const LinkHunk& link)
{
    std::vector<const Hunk*> chain;
    for (const Hunk* at = link.target; at; at = at->parent())
        chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::string TargetDescription(const LinkHunk& link)
{
    std::string text = "This hunk links to:\r";
    for (const Hunk* hunk : TargetChain(link)) {
        text += hunk->title;
        text += '\r';
    }
    return text;
}

} // namespace zov
