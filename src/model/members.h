#pragma once

// The items of a hunk's members, and the array that holds them.

#include "model/text_arena.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

namespace zov {

class Hunk;
struct PlaceholderLine;

// One item of a hunk's members: a stored line of text or an owned child hunk. A stored line
// that ends with a backslash is a piece that continues on the next line.
//
// Eight bytes: one word that points at the hunk, or at the line, whose characters follow their
// count; its lowest bits say which of the two it is and whether the line is the member's own or
// lives in the document's text arena (there, whether it is known to be plain ASCII).
class Member
{
public:
    explicit Member(std::unique_ptr<Hunk> hunk)
        : word_(reinterpret_cast<std::uintptr_t>(hunk.release()))
    {
    }
    // A line with characters of its own.
    explicit Member(std::string_view text);
    // A line whose characters live in the arena, which must outlive the member; `plain` when
    // they are known to be plain ASCII.
    Member(std::string_view text, TextArena& arena, bool plain = false)
        : word_(Borrowed(arena.StoreLine(text), plain))
    {
    }
    // The same for the text with `last` behind it.
    Member(std::string_view text, char last, TextArena& arena, bool plain = false)
        : word_(Borrowed(arena.StoreLine(text, last), plain))
    {
    }
    Member(Member&& other) noexcept : word_(other.word_) { other.word_ = EmptyWord(); }
    Member& operator=(Member&& other) noexcept;
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;
    ~Member()
    {
        if ((word_ & kKindMask) < kBorrowed)
            Release();
    }

    bool IsHunk() const { return (word_ & kKindMask) == kHunk; }
    Hunk* hunk() const { return IsHunk() ? reinterpret_cast<Hunk*>(word_) : nullptr; }
    // Empty for a hunk.
    std::string_view text() const
    {
        if (IsHunk())
            return {};
        const char* line = Line();
        std::uint32_t size;
        std::memcpy(&size, line, sizeof size);
        return {line + sizeof size, size};
    }
    // True when the line was found plain ASCII as it was stored (a file's lines are looked at
    // while they are at hand, for the check); false says nothing.
    bool PlainKnown() const { return (word_ & kKindMask) == kBorrowedPlain; }

private:
    friend class Hunk;
    friend class Members;
    friend struct PlaceholderLine;
    static constexpr std::uintptr_t kHunk = 0;
    static constexpr std::uintptr_t kOwned = 1;         // a line of its own, from new[]
    static constexpr std::uintptr_t kBorrowed = 2;      // a line in an arena, or none
    static constexpr std::uintptr_t kBorrowedPlain = 3; // the same, known to be plain ASCII
    static constexpr std::uintptr_t kKindMask = 3;

    static std::uintptr_t Borrowed(const char* line, bool plain)
    {
        return reinterpret_cast<std::uintptr_t>(line) | (plain ? kBorrowedPlain : kBorrowed);
    }
    // A line that borrows characters which outlive it: the placeholder's, or the arena's. The
    // line is its count, then its characters.
    struct Lasting
    {
        const char* line;
        bool plain = false;
    };
    explicit Member(Lasting lasting) : word_(Borrowed(lasting.line, lasting.plain)) {}
    // The line a text member points at.
    const char* Line() const { return reinterpret_cast<const char*>(word_ & ~kKindMask); }
    // The empty line, which every moved or released member holds.
    static std::uintptr_t EmptyWord() { return Borrowed(TextArena::EmptyLine(), true); }
    std::unique_ptr<Hunk> TakeHunk();
    void Release();

    std::uintptr_t word_;
};

// A hunk's members in document order, read as a vector is. Sixteen bytes: the array, how many
// members it holds and how much room it has. The array is the hunk's own on the heap, lives in
// the document's arena (an outline read from a file, whose arrays go with the arena), or is the
// one that every hunk holding nothing but the placeholder line shares. Only the hunk that owns
// the members changes them; a change that needs more room, or any change to the shared array,
// moves them to an array of the hunk's own first.
class Members
{
public:
    using value_type = Member;
    using size_type = std::size_t;
    using const_iterator = const Member*;
    using iterator = const Member*;

    Members() = default;
    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;
    ~Members();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Member& operator[](std::size_t index) const { return data_[index]; }
    // Throws std::out_of_range past the end.
    const Member& at(std::size_t index) const;
    const Member& front() const { return data_[0]; }
    const Member& back() const { return data_[size_ - 1]; }
    const Member* begin() const { return data_; }
    const Member* end() const { return data_ + size_; }
    std::reverse_iterator<const Member*> rbegin() const
    {
        return std::reverse_iterator<const Member*>(end());
    }
    std::reverse_iterator<const Member*> rend() const
    {
        return std::reverse_iterator<const Member*>(begin());
    }

private:
    friend class Hunk;

    enum class Storage : std::uint32_t
    {
        Heap = 0,
        Arena = 1,
        Shared = 2,
    };
    static constexpr int kStorageShift = 30;
    static constexpr std::uint32_t kRoomMask = (1u << kStorageShift) - 1;

    Storage storage() const { return static_cast<Storage>(room_ >> kStorageShift); }
    std::size_t room() const { return room_ & kRoomMask; }
    void SetRoom(std::size_t room, Storage storage);

    Member& Mutable(std::size_t index) { return data_[index]; }
    Member* First() { return data_; }
    Member* Past() { return data_ + size_; }

    void PushBack(Member member)
    {
        if (size_ >= room())
            Grow();
        ::new (data_ + size_) Member(std::move(member));
        ++size_;
    }
    // A member made of `parts` at the end; the array grows in the arena, in place while it is
    // the last thing the arena gave.
    template <class... Parts> void EmplaceBack(TextArena& arena, Parts&&... parts)
    {
        if (size_ >= room())
            GrowIn(arena);
        ::new (data_ + size_) Member(std::forward<Parts>(parts)...);
        ++size_;
    }
    void Insert(std::size_t position, Member member);
    void Erase(std::size_t position);
    // Drops the text lines, keeps the hunks in order.
    void EraseText();
    void Clear();
    void Reserve(std::size_t room);
    void ShrinkToFit();
    // Gives the arena back the room past the last member, when nothing was stored behind it (a
    // heap array shrinks to fit).
    void ShrinkIn(TextArena& arena);
    // Holds nothing but the placeholder line, in the one array that every such hunk shares.
    void SharePlaceholder();

    // Room for one more member, on the heap or in the arena. The shared array has none: its
    // room counts as 0, below its size, so that every change moves it first.
    void Grow();
    void GrowIn(TextArena& arena);
    // Moves every member into an array of its own with room for `room`.
    void MoveTo(std::size_t room);
    void Abandon();
    void Unshare();

    Member* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t room_ = 0; // the room, and in the top bits where the array lives
};

} // namespace zov
