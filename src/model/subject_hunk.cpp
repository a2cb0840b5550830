/*
 * Maps the numbering a container's window uses, which counts child hunks only, onto positions in
 * the member array, where text lines may stand between them. Calls that take a listed index
 * translate it through MemberOfHunk, and ListedIndexOf goes the other way. Each change alters the
 * members first and then, if a window is open, makes the same change to its entries, so both must
 * stay in step.
 */
#include "model/subject_hunk.h"

#include "model/text_ops.h"
#include "model/window_host.h"

#include <utility>

namespace zov {

std::size_t SubjectHunk::MemberOfHunk(std::size_t index) const
{
    const Members& all = members();
    if (HunkCount() == all.size())
        return std::min(index, all.size()); // hunks only: positions agree
    std::size_t seen = 0;
    // The count advances only on hunks, since text lines stop the test early: with text, hunk,
    // text, hunk, index 1 gives position 3.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].IsHunk() && seen++ == index)
            return i;
    return all.size();
}

std::size_t SubjectHunk::ListedCount() const
{
    return HunkCount();
}

Hunk* SubjectHunk::ListedAt(std::size_t index) const
{
    const std::size_t position = MemberOfHunk(index);
    return position < members().size() ? members()[position].hunk() : nullptr;
}

bool SubjectHunk::ListedIndexOf(const Hunk& child, std::size_t& index) const
{
    std::size_t position = 0;
    // The parent is checked first, as a position in another container would mean nothing here. On
    // failure `index` is left as it was.
    if (child.parent() != this || !child.PositionInParent(position))
        return false;
    if (HunkCount() == members().size()) {
        index = position;
        return true;
    }
    index = 0;
    for (std::size_t i = 0; i < position; ++i)
        if (members()[i].IsHunk())
            ++index;
    return true;
}

std::vector<Hunk*> SubjectHunk::ListedChildren() const
{
    std::vector<Hunk*> listed;
    const std::size_t count = ListedCount();
    listed.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        listed.push_back(ListedAt(i));
    return listed;
}

void SubjectHunk::AppendListed(std::unique_ptr<Hunk> hunk)
{
    Hunk& added = AppendMember(std::move(hunk));
    if (window())
        window()->AppendEntry(DisplayLine(added));
}

void SubjectHunk::InsertListed(std::size_t index, std::unique_ptr<Hunk> hunk)
{
    if (index >= ListedCount()) {
        // AppendListed tells the window itself, so going on from here would add a second entry.
        AppendListed(std::move(hunk));
        return;
    }
    Hunk& added = InsertMember(MemberOfHunk(index), std::move(hunk));
    if (window())
        window()->InsertEntry(index, DisplayLine(added));
}

std::unique_ptr<Hunk> SubjectHunk::ReleaseListed(std::size_t index)
{
    if (index >= ListedCount())
        return nullptr;
    std::unique_ptr<Hunk> taken = ReleaseMember(MemberOfHunk(index));
    if (window())
        window()->RemoveEntry(index);
    return taken;
}

void SubjectHunk::MoveListed(std::size_t from, std::size_t to)
{
    const std::size_t count = ListedCount();
    if (from >= count || to >= count || from == to)
        return;
    // The hunk travels along the hunk positions one step at a time; text lines stay put.
    const int step = from < to ? 1 : -1;
    std::size_t at = MemberOfHunk(from);
    // With A, text, B, C, moving 0 to 2 gives B, text, A, C and then B, text, C, A.
    for (std::size_t k = from; k != to; k = static_cast<std::size_t>(static_cast<long>(k) + step)) {
        std::size_t next = static_cast<std::size_t>(static_cast<long>(at) + step);
        // Stays within the members: `to` is below the count, so another hunk lies ahead in this
        // direction.
        while (!members()[next].IsHunk())
            next = static_cast<std::size_t>(static_cast<long>(next) + step);
        SwapMembers(at, next);
        at = next;
    }
    if (window()) {
        window()->RemoveEntry(from);
        // `to` needs no adjustment, because it is the index wanted once the old entry is gone.
        window()->InsertEntry(to, DisplayLine(*members()[at].hunk()));
    }
}

void SubjectHunk::PutBackListed(std::size_t index, std::size_t position, std::unique_ptr<Hunk> hunk)
{
    const std::size_t count = HunkCount();
    if (index > count)
        index = count;
    // Hunks only: the position is the index. Otherwise the text lines between the neighbours
    // decide, and the position must lie among them.
    const std::size_t earliest = index == 0 ? 0 : MemberOfHunk(index - 1) + 1;
    // With hunk, text, text, hunk and index 1, the range is 1 to 3. When index equals the count,
    // it reaches the end of the members, past trailing text.
    const std::size_t latest = MemberOfHunk(index);
    if (count == members().size() || position < earliest || position > latest)
        position = latest;
    Hunk& added = InsertMember(position, std::move(hunk));
    if (window())
        window()->InsertEntry(index, DisplayLine(added));
}

void SubjectHunk::AddChild(std::unique_ptr<Hunk> hunk, Placement)
{
    AppendListed(std::move(hunk));
}

void RefreshEntry(const Hunk& hunk, SubjectHunk& container)
{
    HunkWindow* open = container.window();
    std::size_t index = 0;
    if (!open || !container.ListedIndexOf(hunk, index))
        return;
    // Read before the entry is replaced, so that the same selection can be set again afterwards.
    const long selected = open->SelectedEntry();
    open->ReplaceEntry(index, DisplayLine(hunk));
    open->SelectEntry(selected);
}

} // namespace zov
