/*
 * Runs a hint in two modes. Without a listing, the calls that read or change listed hunks go to
 * SubjectHunk. With one, they work on an order kept beside the members, and a hunk not yet placed
 * waits in held; Rebuild then makes the members anew from the hunks of both places. Record copies
 * out the members and the listing, and Restore puts such a copy back. Since embedded hunks decide
 * the hint's kind, the methods that change members compare it before and after through
 * RefreshIfKindChanged.
 */
#include "model/hint_hunk.h"

#include "model/text_ops.h"
#include "model/window_host.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace zov {

namespace {

// The number the next listing gets.
std::uint64_t nextListingNumber = 1;

} // namespace

HintHunk::~HintHunk() = default;

std::size_t HintHunk::ListedCount() const
{
    return listing_ ? listing_->listed.size() : SubjectHunk::ListedCount();
}

Hunk* HintHunk::ListedAt(std::size_t index) const
{
    if (!listing_)
        return SubjectHunk::ListedAt(index);
    return index < listing_->listed.size() ? listing_->listed[index] : nullptr;
}

bool HintHunk::ListedIndexOf(const Hunk& child, std::size_t& index) const
{
    if (!listing_)
        return SubjectHunk::ListedIndexOf(child, index);
    const auto& listed = listing_->listed;
    const auto found = std::find(listed.begin(), listed.end(), &child);
    if (found == listed.end())
        return false;
    index = static_cast<std::size_t>(found - listed.begin());
    return true;
}

// Takes the IsNested answer from before a change, since the members no longer tell it afterwards.
// A hint whose parent is no SubjectHunk has no entry to redraw.
void HintHunk::RefreshIfKindChanged(bool wasNested)
{
    if (IsNested() == wasNested)
        return;
    if (auto* container = hunk_cast<SubjectHunk>(parent()))
        RefreshEntry(*this, *container);
}

void HintHunk::AppendListed(std::unique_ptr<Hunk> hunk)
{
    if (!listing_) {
        // Read before the hunk goes in: the first embedded hunk turns the answer from false to
        // true, and the refresh below needs the old one.
        const bool wasNested = IsNested();
        SubjectHunk::AppendListed(std::move(hunk));
        RefreshIfKindChanged(wasNested);
        return;
    }
    InsertListed(listing_->listed.size(), std::move(hunk));
}

void HintHunk::InsertListed(std::size_t index, std::unique_ptr<Hunk> hunk)
{
    if (!listing_) {
        const bool wasNested = IsNested();
        SubjectHunk::InsertListed(index, std::move(hunk));
        RefreshIfKindChanged(wasNested);
        return;
    }
    auto& listed = listing_->listed;
    // An index past the end appends; the window gets the clamped index too, so that its list stays
    // in step with this one.
    index = std::min(index, listed.size());
    Hunk& added = *hunk;
    SetParent(added, this);
    // Ownership goes to held and the members stay as they are, so the hint's kind cannot change
    // here and no refresh follows.
    listing_->held.push_back(std::move(hunk));
    listed.insert(listed.begin() + static_cast<std::ptrdiff_t>(index), &added);
    if (window())
        window()->InsertEntry(index, DisplayLine(added));
}

// Finds the owner of a listed hunk: the members if it has a position there, otherwise held. It
// reads the listing without a check, so it may be called only while there is one. Null means that
// neither place has the hunk.
std::unique_ptr<Hunk> HintHunk::TakeOwned(Hunk& hunk)
{
    std::size_t position = 0;
    if (hunk.PositionInParent(position))
        return ReleaseMember(position);
    auto& held = listing_->held;
    const auto found = std::find_if(
        held.begin(), held.end(), [&](const std::unique_ptr<Hunk>& h) { return h.get() == &hunk; });
    if (found == held.end())
        return nullptr;
    std::unique_ptr<Hunk> taken = std::move(*found);
    held.erase(found);
    SetParent(*taken, nullptr);
    return taken;
}

std::unique_ptr<Hunk> HintHunk::ReleaseListed(std::size_t index)
{
    const bool wasNested = IsNested();
    std::unique_ptr<Hunk> taken;
    if (!listing_) {
        taken = SubjectHunk::ReleaseListed(index);
    } else if (index < listing_->listed.size()) {
        auto& listed = listing_->listed;
        // Keeps hold of the hunk itself, because its slot in the listing is gone before TakeOwned
        // looks for its owner.
        Hunk& leaving = *listed[index];
        listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(index));
        taken = TakeOwned(leaving);
        if (window())
            window()->RemoveEntry(index);
    }
    RefreshIfKindChanged(wasNested);
    return taken;
}

void HintHunk::MoveListed(std::size_t from, std::size_t to)
{
    if (!listing_) {
        SubjectHunk::MoveListed(from, to);
        return;
    }
    auto& listed = listing_->listed;
    if (from >= listed.size() || to >= listed.size() || from == to)
        return;
    Hunk* moving = listed[from];
    listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(from));
    // The target index counts after the removal: moving 0 to 2 in A B C D leaves B C D, then gives
    // B C A D. The window's entries below follow the same two steps.
    listed.insert(listed.begin() + static_cast<std::ptrdiff_t>(to), moving);
    if (window()) {
        window()->RemoveEntry(from);
        window()->InsertEntry(to, DisplayLine(*moving));
    }
}

void HintHunk::PutBackListed(std::size_t index, std::size_t position, std::unique_ptr<Hunk> hunk)
{
    if (listing_) {
        // The position among the members is not used here: a later Rebuild decides where the hunk
        // stands in them.
        InsertListed(index, std::move(hunk));
        return;
    }
    const bool wasNested = IsNested();
    SubjectHunk::PutBackListed(index, position, std::move(hunk));
    RefreshIfKindChanged(wasNested);
}

void HintHunk::AddChild(std::unique_ptr<Hunk> hunk, Placement placement)
{
    auto* container = hunk_cast<SubjectHunk>(parent());
    if (placement == Placement::Sibling && container) {
        container->AddChild(std::move(hunk), Placement::Child);
        if (window())
            window()->RequestClose();
        return;
    }
    if (listing_ && window()) {
        // The new hunk's reference line goes after the caret's line: it is the hunk listed
        // after the references before it.
        InsertListed(window()->ReferencesThroughCaret(), std::move(hunk));
        // Comes after InsertListed, so that the references were counted before this one joined
        // them and the hunk is already listed when its line appears.
        window()->InsertReferenceAtCaret();
        // Embedding may have turned the hint into a nested hint.
        if (container)
            RefreshEntry(*this, *container);
        return;
    }
    hunk->startsHint = false;
    AppendListed(std::move(hunk));
}

void HintHunk::OpenListing()
{
    auto listing = std::make_unique<Listing>();
    // Counting starts at 1, which leaves 0 free to mean no listing. Restore compares the number to
    // tell whether a state was recorded during this same listing.
    listing->number = nextListingNumber++;
    listing->listed.reserve(HunkCount());
    for (const Member& member : members())
        if (Hunk* child = member.hunk())
            listing->listed.push_back(child);
    listing_ = std::move(listing);
}

void HintHunk::Rebuild(std::vector<Item> items)
{
    if (!listing_)
        OpenListing();
    // Must be read before ReleaseAllMembers empties the hint, or a nested hint would look plain.
    const bool wasNested = IsNested();
    // Every hunk the hint owns goes into a pool; the references take them out again.
    std::unordered_map<const Hunk*, std::unique_ptr<Hunk>> pool;
    for (std::unique_ptr<Hunk>& owned : ReleaseAllMembers()) {
        const Hunk* key = owned.get();
        pool.emplace(key, std::move(owned));
    }
    for (std::unique_ptr<Hunk>& owned : listing_->held) {
        const Hunk* key = owned.get();
        pool.emplace(key, std::move(owned));
    }
    listing_->held.clear();

    const std::vector<Hunk*>& listed = listing_->listed;
    // With A B C listed, the items text, 2, 0, 2 make the members text, C, A. The second 2 finds C
    // gone from the pool and is skipped, B ends up held back, and the listing's own order stays A
    // B C.
    for (Item& item : items) {
        if (item.listed == kNoListed) {
            AppendText(std::move(item.text));
            continue;
        }
        if (item.listed >= listed.size())
            continue;
        auto found = pool.find(listed[item.listed]);
        if (found == pool.end())
            continue; // each listed hunk stands in members at most once
        found->second->startsHint = item.startsHint;
        AppendMember(std::move(found->second));
        pool.erase(found);
    }
    // Listed hunks that no reference names stay the hint's, held back, in listing order.
    for (Hunk* hunk : listed) {
        auto found = pool.find(hunk);
        if (found == pool.end())
            continue;
        SetParent(*found->second, this);
        listing_->held.push_back(std::move(found->second));
        pool.erase(found);
    }
    RefreshIfKindChanged(wasNested);
}

std::vector<std::unique_ptr<Hunk>> HintHunk::ReleaseHeldBack()
{
    std::vector<std::unique_ptr<Hunk>> released;
    if (!listing_ || listing_->held.empty())
        return released;
    std::unordered_set<const Hunk*> held;
    for (const std::unique_ptr<Hunk>& hunk : listing_->held)
        held.insert(hunk.get());
    auto& listed = listing_->listed;
    // Goes from the end, so that removing an entry does not shift the indices still to be visited,
    // here or in the window's list.
    for (std::size_t i = listed.size(); i-- > 0;) {
        if (!held.contains(listed[i]))
            continue;
        listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(i));
        if (window())
            window()->RemoveEntry(i);
    }
    released = std::move(listing_->held);
    listing_->held.clear();
    for (std::unique_ptr<Hunk>& hunk : released)
        SetParent(*hunk, nullptr);
    return released;
}

std::vector<std::unique_ptr<Hunk>> HintHunk::CloseListing()
{
    std::vector<std::unique_ptr<Hunk>> dropped;
    if (!listing_)
        return dropped;
    // Unlike ReleaseHeldBack, this leaves the window's entries alone. Once the listing is gone,
    // the methods above answer from SubjectHunk again.
    dropped = std::move(listing_->held);
    for (std::unique_ptr<Hunk>& hunk : dropped)
        SetParent(*hunk, nullptr);
    listing_.reset();
    return dropped;
}

std::uint64_t HintHunk::ListingNumber() const
{
    return listing_ ? listing_->number : 0;
}

HintHunk::State HintHunk::Record() const
{
    // Texts are copied but hunks are noted by pointer, so a state keeps no hunk alive; whoever
    // stores it must see to that.
    State state;
    state.members.reserve(members().size());
    for (const Member& member : members()) {
        if (Hunk* hunk = member.hunk())
            state.members.push_back({{}, hunk, hunk->startsHint});
        else
            state.members.push_back({std::string(member.text()), nullptr, false});
    }
    if (listing_) {
        state.listed = listing_->listed;
        state.listedStartsHint.reserve(state.listed.size());
        for (const Hunk* hunk : state.listed)
            state.listedStartsHint.push_back(hunk->startsHint);
        state.listing = listing_->number;
    }
    return state;
}

// Pours the hunks of the members, of held and of the returning ones into one pool, then deals them
// out: first to the members, then to held, and what is left goes back to the caller. Hunks named
// in the state must still be alive, even those the hint does not own, because their parent may be
// read.
std::vector<std::unique_ptr<Hunk>> HintHunk::Restore(const State& state,
                                                     std::vector<std::unique_ptr<Hunk>> returning)
{
    const bool wasNested = IsNested();
    // Counted before anything moves, since it is the number of entries the open window has to drop
    // at the end.
    const std::size_t shownBefore = ListedCount();
    std::unordered_map<const Hunk*, std::unique_ptr<Hunk>> pool;
    const auto pour = [&](std::vector<std::unique_ptr<Hunk>>& hunks) {
        for (std::unique_ptr<Hunk>& owned : hunks) {
            if (!owned)
                continue;
            const Hunk* key = owned.get();
            pool.emplace(key, std::move(owned));
        }
        hunks.clear();
    };
    std::vector<std::unique_ptr<Hunk>> own = ReleaseAllMembers();
    pour(own);
    if (listing_)
        pour(listing_->held);
    pour(returning);
    // Held back or not, a hunk starts a hint as it did.
    for (std::size_t i = 0; i < state.listed.size() && i < state.listedStartsHint.size(); ++i)
        if (auto found = pool.find(state.listed[i]); found != pool.end())
            found->second->startsHint = state.listedStartsHint[i];

    for (const State::Entry& entry : state.members) {
        if (!entry.hunk) {
            AppendText(entry.text);
            continue;
        }
        auto found = pool.find(entry.hunk);
        if (found == pool.end())
            continue;
        found->second->startsHint = entry.startsHint;
        // The pool entry is erased after the move, so a hunk still in the pool further down is one
        // that no member took.
        AppendMember(std::move(found->second));
        pool.erase(found);
    }

    if (listing_) {
        std::vector<Hunk*> order;
        if (state.listing == listing_->number) {
            order = state.listed;
        } else {
            for (const Member& member : members())
                if (Hunk* hunk = member.hunk())
                    order.push_back(hunk);
            // With members C A and a recorded listing A B C, the order becomes C A A B C; the loop
            // below skips repeats and lists C A B, with B held back if the pool has it.
            order.insert(order.end(), state.listed.begin(), state.listed.end());
        }
        std::unordered_set<const Hunk*> listed;
        listing_->listed.clear();
        for (Hunk* hunk : order) {
            if (listed.contains(hunk))
                continue;
            // Found in the pool, the hunk is unplaced and becomes held back. Otherwise it is
            // listed only if its parent is this hint, which means it was just placed among the
            // members.
            auto found = pool.find(hunk);
            if (found != pool.end()) {
                SetParent(*found->second, this);
                listing_->held.push_back(std::move(found->second));
                pool.erase(found);
            } else if (hunk->parent() != this) {
                continue; // neither placed nor owned
            }
            listed.insert(hunk);
            listing_->listed.push_back(hunk);
        }
    }

    std::vector<std::unique_ptr<Hunk>> givenUp;
    givenUp.reserve(pool.size());
    // The pool is unordered, so callers cannot rely on the order of the hunks given up. Without a
    // listing, these include hunks the state had held back.
    for (auto& [key, hunk] : pool) {
        SetParent(*hunk, nullptr);
        givenUp.push_back(std::move(hunk));
    }
    if (HunkWindow* open = window()) {
        // The window's list is emptied from the end, so that the remaining indices stay valid, and
        // filled again from ListedAt. This has to wait until the members and the listing are
        // final.
        for (std::size_t i = shownBefore; i-- > 0;)
            open->RemoveEntry(i);
        for (std::size_t i = 0; i < ListedCount(); ++i)
            open->AppendEntry(DisplayLine(*ListedAt(i)));
    }
    RefreshIfKindChanged(wasNested);
    return givenUp;
}

} // namespace zov
