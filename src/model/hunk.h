#pragma once

// The hunk record: the common base of every kind, and the items of its members.

#include "model/hot_spot.h"
#include "model/hunk_kind.h"
#include "model/members.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zov {

class Hunk;
class HunkWindow;
class WindowHost;

class TextArena;

// The base of every kind. A hunk owns its members; every member hunk's parent is the hunk that
// holds it, and only the hunk's own calls change members, parent and window.
//
// A hunk lives on the heap, or in the document's arena when it was read from a file (see
// MakeHunk): either way it is destroyed on its own, by delete, whenever its owner lets it go; the
// memory of one in the arena comes back when the arena goes, with its outline.
class Hunk
{
    // The fields come in an order that leaves no holes, since every hunk of a large outline pays
    // for them, and puts first what every walk over the outline reads: the members, how many of
    // them are hunks, the kind, then the title.
    Members members_;
    std::uint32_t hunkCount_ = 0;
    HunkKind kind_;
    bool inArena_ = false;   // made by operator new in an arena
    bool hasWindow_ = false; // the few hunks with a window find it in a table of their own

public:
    bool startsHint = false;
    std::string title;
    HotSpot hotSpot;
    std::uint32_t sourceLine = 0; // number of the header line it was read from, 0 when none

    Hunk(const Hunk&) = delete;
    Hunk& operator=(const Hunk&) = delete;
    // Closes the hunk's window first, then destroys the members with the whole subtree.
    virtual ~Hunk();

    static void* operator new(std::size_t bytes) { return ::operator new(bytes); }
    static void* operator new(std::size_t bytes, TextArena& arena);
    // Deleting a hunk destroys it and gives its memory back unless the arena holds it.
    static void operator delete(Hunk* hunk, std::destroying_delete_t);
    // For a constructor that throws.
    static void operator delete(void* memory) { ::operator delete(memory); }
    static void operator delete(void*, TextArena&) {}

    HunkKind kind() const { return kind_; }
    const KindFacts& facts() const { return FactsOf(kind_); }
    bool IsContainer() const { return facts().container; }

    // The kind's lower-case name; a hint's says "nesthint" while it embeds a hunk.
    std::string_view KindName() const;
    // The first four letters of KindName in upper case: the keyword of the header line.
    std::string KindCode() const;
    // KindCode + "_ICON": the window class and icon of the hunk's window.
    std::string ClassName() const;

    // Shows and focuses the hunk's window, creating it when there is none; kinds without a
    // window of their own show the "Oops" box instead.
    void OpenWindow(WindowHost& host);

    // Appends the hunk's entry (four blanks per depth level and the title) to `texts` and the
    // hunk to `hunks`; containers go on with their member hunks one level deeper. Links are
    // left out unless `withLinks`.
    void AddToHunkList(std::vector<std::string>& texts, std::vector<Hunk*>& hunks,
                       std::size_t depth, bool withLinks);

    // The hunk in whose members (or, for a hint being edited, whose list) this hunk stands.
    Hunk* parent() const { return parent_; }
    // The window that shows this hunk, not owned.
    HunkWindow* window() const { return hasWindow_ ? WindowOf(*this) : nullptr; }
    // The window is going away (its close was accepted): the hunk no longer refers to it.
    void ForgetWindow(const HunkWindow& closing);
    // Closes the hunk's window at once, without questions and without storing its edits, as when
    // the hunk leaves the outline; the hunk itself stays as it is.
    void DiscardWindow();

    const Members& members() const { return members_; }
    // How many members are hunks.
    std::size_t HunkCount() const { return hunkCount_; }
    // The hunk's position in its parent's members, counting text lines; false when it has no
    // parent or is not one of its parent's members. Costs one look on average.
    bool PositionInParent(std::size_t& position) const;

    // Members: every call that adds a hunk makes this hunk its parent, every call that takes one
    // out leaves it without a parent.
    Hunk& AppendMember(std::unique_ptr<Hunk> child);
    Hunk& InsertMember(std::size_t position, std::unique_ptr<Hunk> child);
    void AppendText(std::string_view text);
    // For the reader: the members and the line's characters grow in the arena, which must
    // outlive the hunk.
    Hunk& AppendMember(std::unique_ptr<Hunk> child, TextArena& arena)
    {
        Hunk& added = *child;
        const auto position = static_cast<std::uint32_t>(members_.size());
        members_.EmplaceBack(arena, std::move(child));
        added.parent_ = this;
        added.positionHint_ = position;
        ++hunkCount_;
        return added;
    }
    // `plain` when the text is known to be plain ASCII.
    void AppendText(std::string_view text, TextArena& arena, bool plain = false)
    {
        members_.EmplaceBack(arena, text, arena, plain);
    }
    // The text with `last` behind it: a piece cut from a longer line, with its backslash.
    void AppendText(std::string_view text, char last, TextArena& arena, bool plain = false)
    {
        members_.EmplaceBack(arena, text, last, arena, plain);
    }
    // Gives back the room that members grown one by one keep in reserve.
    void ShrinkMembers() { members_.ShrinkToFit(); }
    // The same for members grown in the arena: the room goes back when nothing came after it.
    void ShrinkMembers(TextArena& arena) { members_.ShrinkIn(arena); }
    // Takes the member at `position` out of members: its hunk, or null for a text line.
    std::unique_ptr<Hunk> ReleaseMember(std::size_t position);
    // Replaces every member by the lines, each stored whole. Only for hunks that hold no hunks.
    void ReplaceText(std::vector<std::string> lines);

protected:
    explicit Hunk(HunkKind kind);
    // The hunk's own members, for the kinds that rebuild them as a whole.
    std::vector<std::unique_ptr<Hunk>> ReleaseAllMembers();
    // For a container that owns hunks outside its members (a hint's held-back hunks).
    static void SetParent(Hunk& child, Hunk* holder) { child.parent_ = holder; }
    // Exchanges two members in place; neither leaves the hunk.
    void SwapMembers(std::size_t a, std::size_t b)
    {
        std::swap(members_.Mutable(a), members_.Mutable(b));
    }

private:
    friend std::unique_ptr<Hunk> MakeHunk(HunkKind kind, TextArena& arena);

    // Where the hunk stood in its parent's members when last looked up: a hint, always checked.
    mutable std::uint32_t positionHint_ = 0;
    Hunk* parent_ = nullptr;

    static HunkWindow* WindowOf(const Hunk& hunk);
    void SetWindow(HunkWindow* window);
};

// Checked downcasts: every class derived from Hunk says which kinds it covers.
template <class T> T* hunk_cast(Hunk* hunk)
{
    return hunk && T::Covers(hunk->kind()) ? static_cast<T*>(hunk) : nullptr;
}
template <class T> const T* hunk_cast(const Hunk* hunk)
{
    return hunk && T::Covers(hunk->kind()) ? static_cast<const T*>(hunk) : nullptr;
}

} // namespace zov
