#pragma once

// The hunk record: the common base of every kind, and the items of its members.

#include "model/hot_spot.h"
#include "model/hunk_kind.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zov {

class Hunk;
class HunkWindow;
class WindowHost;

class TextArena;

// One item of a hunk's members: a stored line of text or an owned child hunk. A stored line
// that ends with a backslash is a piece that continues on the next line.
//
// Sixteen bytes: one word points at the hunk or at the line's characters, the other says which
// of the two it is, whether the characters are the member's own or live in the document's text
// arena, and how many there are.
class Member
{
public:
    explicit Member(std::unique_ptr<Hunk> hunk);
    // A line with characters of its own.
    explicit Member(std::string_view text);
    // A line whose characters live in the arena, which must outlive the member.
    Member(std::string_view text, TextArena& arena);
    Member(Member&& other) noexcept : at_(other.at_), word_(other.word_)
    {
        other.at_ = nullptr;
        other.word_ = kBorrowed;
    }
    Member& operator=(Member&& other) noexcept;
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;
    ~Member() { Release(); }

    bool IsHunk() const { return (word_ & kKindMask) == kHunk; }
    Hunk* hunk() const { return IsHunk() ? static_cast<Hunk*>(at_) : nullptr; }
    // Empty for a hunk.
    std::string_view text() const
    {
        return IsHunk() ? std::string_view()
                        : std::string_view(static_cast<const char*>(at_), word_ >> kKindBits);
    }

private:
    friend class Hunk;
    static constexpr std::uint64_t kHunk = 0;
    static constexpr std::uint64_t kOwned = 1;    // characters of its own, from new[]
    static constexpr std::uint64_t kBorrowed = 2; // characters in an arena, or none
    static constexpr int kKindBits = 2;
    static constexpr std::uint64_t kKindMask = (1u << kKindBits) - 1;

    // A line whose characters last as long as the program (the placeholder).
    struct Lasting
    {
        std::string_view text;
    };
    explicit Member(Lasting line)
        : at_(const_cast<char*>(line.text.data())),
          word_((static_cast<std::uint64_t>(line.text.size()) << kKindBits) | kBorrowed)
    {
    }
    std::unique_ptr<Hunk> TakeHunk();
    void Release();

    void* at_;
    std::uint64_t word_;
};

using Members = std::vector<Member>;

// The base of every kind. A hunk owns its members; every member hunk's parent is the hunk that
// holds it, and only the hunk's own calls change members, parent and window.
class Hunk
{
public:
    Hunk(const Hunk&) = delete;
    Hunk& operator=(const Hunk&) = delete;
    // Closes the hunk's window first, then destroys the members with the whole subtree.
    virtual ~Hunk();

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
    HunkWindow* window() const { return window_; }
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
    void AppendText(std::string_view text, TextArena& arena);
    // Gives back the room that members grown one by one keep in reserve.
    void ShrinkMembers() { members_.shrink_to_fit(); }
    // Takes the member at `position` out of members: its hunk, or null for a text line.
    std::unique_ptr<Hunk> ReleaseMember(std::size_t position);
    // Replaces every member by the lines, each stored whole. Only for hunks that hold no hunks.
    void ReplaceText(std::vector<std::string> lines);

    std::string title;
    bool startsHint = false;
    HotSpot hotSpot;
    std::uint32_t sourceLine = 0; // number of the header line it was read from, 0 when none

protected:
    explicit Hunk(HunkKind kind);
    // The hunk's own members, for the kinds that rebuild them as a whole.
    std::vector<std::unique_ptr<Hunk>> ReleaseAllMembers();
    // For a container that owns hunks outside its members (a hint's held-back hunks).
    static void SetParent(Hunk& child, Hunk* holder) { child.parent_ = holder; }
    // Exchanges two members in place; neither leaves the hunk.
    void SwapMembers(std::size_t a, std::size_t b) { std::swap(members_[a], members_[b]); }

private:
    HunkKind kind_;
    Hunk* parent_ = nullptr;
    HunkWindow* window_ = nullptr;
    Members members_;
    std::size_t hunkCount_ = 0;
    // Where the hunk stood in its parent's members when last looked up: a hint, always checked.
    mutable std::uint32_t positionHint_ = 0;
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
