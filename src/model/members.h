#pragma once

// The items of a hunk's members, and the array that holds them.

#include "model/text_arena.h"

#include <cstddef>
#include <cstdint>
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
// Sixteen bytes: one word points at the hunk or at the line's characters, the other says which
// of the two it is, whether the characters are the member's own or live in the document's text
// arena, whether they are known to be plain ASCII, and how many there are.
class Member
{
public:
    explicit Member(std::unique_ptr<Hunk> hunk);
    // A line with characters of its own.
    explicit Member(std::string_view text);
    // A line whose characters live in the arena, which must outlive the member; `plain` when
    // they are known to be plain ASCII.
    Member(std::string_view text, TextArena& arena, bool plain = false)
        : Member(Lasting{arena.Store(text), plain})
    {
    }
    // The same for the text with `last` behind it.
    Member(std::string_view text, char last, TextArena& arena, bool plain = false)
        : Member(Lasting{arena.Store(text, last), plain})
    {
    }
    Member(Member&& other) noexcept : at_(other.at_), word_(other.word_)
    {
        other.at_ = nullptr;
        other.word_ = kBorrowed;
    }
    Member& operator=(Member&& other) noexcept;
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;
    ~Member()
    {
        if ((word_ & kKindMask) != kBorrowed)
            Release();
    }

    bool IsHunk() const { return (word_ & kKindMask) == kHunk; }
    Hunk* hunk() const { return IsHunk() ? static_cast<Hunk*>(at_) : nullptr; }
    // Empty for a hunk.
    std::string_view text() const
    {
        return IsHunk() ? std::string_view()
                        : std::string_view(static_cast<const char*>(at_), word_ >> kLengthShift);
    }
    // True when the line was found plain ASCII as it was stored (a file's lines are looked at
    // while they are at hand, for the check); false says nothing.
    bool PlainKnown() const { return (word_ & kPlain) != 0; }

private:
    friend class Hunk;
    friend class Members;
    friend struct PlaceholderLine;
    static constexpr std::uint64_t kHunk = 0;
    static constexpr std::uint64_t kOwned = 1;    // characters of its own, from new[]
    static constexpr std::uint64_t kBorrowed = 2; // characters in an arena, or none
    static constexpr int kKindBits = 2;
    static constexpr std::uint64_t kKindMask = (1u << kKindBits) - 1;
    static constexpr std::uint64_t kPlain = 1u << kKindBits;
    static constexpr int kLengthShift = kKindBits + 1;

    // A line that borrows characters which outlive it: the placeholder's, or the arena's.
    struct Lasting
    {
        std::string_view text;
        bool plain = false;
    };
    constexpr explicit Member(Lasting line)
        : at_(const_cast<char*>(line.text.data())),
          word_((static_cast<std::uint64_t>(line.text.size()) << kLengthShift) |
                (line.plain ? kPlain : 0) | kBorrowed)
    {
    }
    std::unique_ptr<Hunk> TakeHunk();
    void Release();

    void* at_;
    std::uint64_t word_;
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
