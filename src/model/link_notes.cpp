/*
 * Keeps notes by link address and checks each against the link's present target before handing it
 * out.
 */
#include "model/link_notes.h"

#include "model/link_hunk.h"

namespace zov {

void LinkNotes::Put(const LinkHunk& link, LinkNote note)
{
    notes_.insert_or_assign(&link, std::move(note));
}

const LinkNote* LinkNotes::Find(const LinkHunk& link) const
{
    if (notes_.empty())
        return nullptr;
    const auto found = notes_.find(&link);
    // A note that no longer fits stays in the map here; Find is const.
    if (found == notes_.end() || found->second.target != link.target)
        return nullptr;
    return &found->second;
}

std::optional<LinkNote> LinkNotes::Take(const LinkHunk& link)
{
    const auto found = notes_.find(&link);
    if (found == notes_.end())
        return std::nullopt;
    std::optional<LinkNote> taken;
    if (found->second.target == link.target)
        taken = std::move(found->second);
    // Erased even when the target has changed and nothing is returned.
    notes_.erase(found);
    return taken;
}

} // namespace zov
