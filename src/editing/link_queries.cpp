#include "editing/link_queries.h"

#include "model/link_hunk.h"
#include "model/outline_walk.h"

namespace zov {

bool IsWithin(const Hunk& inner, const Hunk& outer)
{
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

} // namespace zov
