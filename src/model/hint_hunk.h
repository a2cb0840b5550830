#pragma once

#include "model/subject_hunk.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zov {

// A series of hints revealed one after the other: text lines and embedded hunks interleaved in
// members. It is a nested hint ("NEST") while it embeds at least one hunk.
//
// While its window edits it, the hint has a listing: the embedded hunks as the window lists
// them, in an order of their own, and members change only when the window stores its text
// (Rebuild). The hint owns every listed hunk, also those that no reference line has placed in
// members yet (held back); each listed hunk's parent is the hint.
class HintHunk : public SubjectHunk
{
public:
    HintHunk() : SubjectHunk(HunkKind::Hint) {}
    ~HintHunk() override;
    static bool Covers(HunkKind kind) { return kind == HunkKind::Hint; }

    std::size_t ListedCount() const override;
    Hunk* ListedAt(std::size_t index) const override;
    bool ListedIndexOf(const Hunk& child, std::size_t& index) const override;
    void AppendListed(std::unique_ptr<Hunk> hunk) override;
    void InsertListed(std::size_t index, std::unique_ptr<Hunk> hunk) override;
    std::unique_ptr<Hunk> ReleaseListed(std::size_t index) override;
    void MoveListed(std::size_t from, std::size_t to) override;
    // While listing, the hunk is listed at `index` and held back; otherwise as for any container.
    void PutBackListed(std::size_t index, std::size_t position,
                       std::unique_ptr<Hunk> hunk) override;
    // Sibling: the hint's parent takes the hunk and the hint's window is asked to close.
    // Child: embedded at the caret of the window that edits the hint; without one, appended
    // after the last member without starting a hint, so that no new hunk is ever lost.
    void AddChild(std::unique_ptr<Hunk> hunk, Placement placement) override;

    // The listing, for the window that edits the hint. Opening it lists the member hunks in
    // order.
    bool IsListing() const { return listing_ != nullptr; }
    void OpenListing();
    // One item of the text as the window stores it: a text line, or the reference to a listed
    // hunk (by its index in the listing) with whether it starts a hint.
    struct Item
    {
        std::string text;
        std::size_t listed = kNoListed;
        bool startsHint = false;
    };
    static constexpr std::size_t kNoListed = static_cast<std::size_t>(-1);
    // Members become the items; listed hunks that no item names are held back.
    void Rebuild(std::vector<Item> items);
    // Takes the held-back hunks out of the listing (and the window's list), leaving them without
    // a parent.
    std::vector<std::unique_ptr<Hunk>> ReleaseHeldBack();
    // Ends the listing: members are listed again. Gives back the held-back hunks, which are no
    // longer part of the hint.
    std::vector<std::unique_ptr<Hunk>> CloseListing();

    // A nested hint ("NEST"): at least one member is a hunk.
    bool IsNested() const { return HunkCount() > 0; }

    // Every listing has a number of its own, never given again; 0 while there is none.
    std::uint64_t ListingNumber() const;

    // The members and the listing as they stand, to be put back later.
    struct State
    {
        struct Entry
        {
            std::string text;     // a text line, when `hunk` is null
            Hunk* hunk = nullptr; // not owned
            bool startsHint = false;
            bool operator==(const Entry&) const = default;
        };
        std::vector<Entry> members;
        std::vector<Hunk*> listed;          // the listing in its order, held-back hunks included
        std::vector<bool> listedStartsHint; // of each listed hunk
        std::uint64_t listing = 0;          // its number; 0 without a listing
    };
    State Record() const;
    // Makes the members those of `state`, from the hunks the hint owns and those `returning`
    // gives it, each starting a hint as it did; a hunk named in `state` that is neither is left
    // out. While listing, the listing
    // becomes the recorded one when it is the same listing, and otherwise lists the members in
    // order, then the recorded listing's held-back hunks; the hint holds back the listed hunks
    // that are no members. Gives up, without a parent, every hunk it owned or was given that it
    // neither places nor holds. The open window's list follows.
    std::vector<std::unique_ptr<Hunk>> Restore(const State& state,
                                               std::vector<std::unique_ptr<Hunk>> returning);

private:
    // The hint's entry in its parent's open window shows its kind code, which follows the
    // members: redrawn when they turned the hint from a plain hint into a nested one or back.
    void RefreshIfKindChanged(bool wasNested);

    struct Listing
    {
        std::vector<Hunk*> listed;
        std::vector<std::unique_ptr<Hunk>> held; // listed, but in no member yet
        std::uint64_t number = 0;
    };
    std::unique_ptr<Hunk> TakeOwned(Hunk& hunk);
    std::unique_ptr<Listing> listing_;
};

} // namespace zov
