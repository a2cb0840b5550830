/*
 * Finds links by walking the outline and testing each target's chain of parents.
 */
#include "editing/link_queries.h"

#include "model/link_hunk.h"
#include "model/outline_walk.h"

namespace zov {

bool IsWithin(const Hunk& inner, const Hunk& outer)
{
    // The climb starts at the hunk itself, so a hunk counts as within itself, and ends at a null
    // parent.
    for (const Hunk* at = &inner; at; at = at->parent())
        if (at == &outer)
            return true;
    return false;
}

std::vector<LinkHunk*> LinksInto(Hunk& top, const Hunk& hunk)
{
    std::vector<LinkHunk*> links;
    ForEachHunk(top, [&](Hunk& visited, std::size_t) {
        auto* link = hunk_cast<LinkHunk>(&visited);
        if (link && link->target && IsWithin(*link->target, hunk))
            links.push_back(link);
    });
    return links;
}

std::vector<LinkHunk*> LinksLosingTarget(Hunk& top, const Hunk& leaving)
{
    std::vector<LinkHunk*> links = LinksInto(top, leaving);
    // A link inside the leaving hunk moves with its target, so it loses nothing.
    std::erase_if(links, [&](const LinkHunk* link) { return IsWithin(*link, leaving); });
    return links;
}

} // namespace zov
