#pragma once

// The hunk record: the common base of every kind, the text line item and the member list.

#include "model/hot_spot.h"
#include "model/hunk_kind.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zov {

class Hunk;
class HunkWindow;
class WindowHost;

// One stored line of text. A trailing backslash marks a piece that continues on the next line.
struct TextLine
{
    std::string text;
};

// One item of a hunk's members: a text line or an owned child hunk.
class Member
{
public:
    explicit Member(TextLine line);
    explicit Member(std::unique_ptr<Hunk> hunk);
    Member(Member&&) noexcept;
    Member& operator=(Member&&) noexcept;
    ~Member();

    bool IsHunk() const { return std::holds_alternative<std::unique_ptr<Hunk>>(item_); }
    Hunk* hunk() const;           // null for a text line
    const TextLine* line() const; // null for a hunk
    TextLine* line();
    std::unique_ptr<Hunk> ReleaseHunk(); // takes the hunk out; the member is then empty

private:
    std::variant<TextLine, std::unique_ptr<Hunk>> item_;
};

using Members = std::vector<Member>;

class Hunk
{
public:
    Hunk(const Hunk&) = delete;
    Hunk& operator=(const Hunk&) = delete;
    // Closes the hunk's window first, then destroys the members with the whole subtree.
    virtual ~Hunk();

    HunkKind kind() const { return kind_; }
    bool IsHunk() const { return true; }
    bool IsContainer() const;

    // The kind's lower-case name; a hint's says "nesthint" while it embeds a hunk.
    std::string_view KindName() const;
    // The first four letters of KindName in upper case: the keyword of the header line.
    std::string KindCode() const;

    // Shows and focuses the hunk's window, creating it when there is none; kinds without a
    // window of their own show the "Oops" box instead.
    virtual void OpenWindow(WindowHost& host);

    // Appends the hunk's entry (four blanks per depth level and the title) to `texts` and the
    // hunk to `hunks`; containers go on with their member hunks one level deeper. Links are
    // left out unless `withLinks`.
    void AddToHunkList(std::vector<std::string>& texts, std::vector<Hunk*>& hunks,
                       std::size_t depth, bool withLinks);

    std::string title;
    HunkWindow* window = nullptr; // the window that shows this hunk, not owned
    Members members;
    Hunk* parent = nullptr;     // not owned
    std::string_view className; // KindCode + "_ICON"
    bool startsHint = false;
    HotSpot hotSpot;
    std::uint32_t sourceLine = 0; // number of the header line it was read from, 0 when none
    // Where the hunk stood in its parent's members when last looked up: a hint, always checked.
    mutable std::uint32_t positionHint = 0;

protected:
    Hunk(HunkKind kind, Hunk* parentHunk);
    void ShowOrCreateWindow(WindowHost& host);
    void AddPlaceholder();

private:
    HunkKind kind_;
};

// The hunk's position in its parent's members, counting text lines; false when it has no
// parent or is not (or no longer) one of its parent's members. Costs one look on average.
bool PositionInParent(const Hunk& hunk, std::size_t& position);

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
