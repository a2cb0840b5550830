#include "model/members.h"

#include "model/hunk.h"
#include "model/text_arena.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace zov {

static_assert(sizeof(Member) == 8);
static_assert(sizeof(Members) == 16);
static_assert(alignof(Hunk) >= 4); // the lowest bits of a hunk's address are free

Member::Member(std::string_view text) : word_(EmptyWord())
{
    if (text.empty())
        return;
    if (text.size() > UINT32_MAX)
        throw std::bad_alloc();
    const auto size = static_cast<std::uint32_t>(text.size());
    char* own = new char[sizeof size + text.size()]; // aligned for any object
    std::memcpy(own, &size, sizeof size);
    std::memcpy(own + sizeof size, text.data(), text.size());
    word_ = reinterpret_cast<std::uintptr_t>(own) | kOwned;
}

Member& Member::operator=(Member&& other) noexcept
{
    if (this != &other) {
        Release();
        word_ = other.word_;
        other.word_ = EmptyWord();
    }
    return *this;
}

void Member::Release()
{
    switch (word_ & kKindMask) {
    case kHunk:
        delete reinterpret_cast<Hunk*>(word_);
        break;
    case kOwned:
        delete[] reinterpret_cast<char*>(word_ & ~kKindMask);
        break;
    default:
        break;
    }
    word_ = EmptyWord();
}

std::unique_ptr<Hunk> Member::TakeHunk()
{
    if (!IsHunk())
        return nullptr;
    std::unique_ptr<Hunk> taken(reinterpret_cast<Hunk*>(word_));
    word_ = EmptyWord(); // a released member holds no hunk any more
    return taken;
}

namespace {

constexpr std::size_t kMostRoom = (std::size_t{1} << 30) - 1;

Member* HeapArray(std::size_t room)
{
    if (room > kMostRoom)
        throw std::bad_alloc();
    return static_cast<Member*>(::operator new(room * sizeof(Member)));
}

// The next room for an array that is full.
std::size_t Grown(std::size_t room)
{
    return room < 4 ? 4 : room * 2;
}

} // namespace

Members::~Members()
{
    if (storage() == Storage::Shared)
        return;
    for (Member* at = First(); at != Past(); ++at)
        at->~Member();
    if (storage() == Storage::Heap)
        ::operator delete(data_);
}

const Member& Members::at(std::size_t index) const
{
    if (index >= size_)
        throw std::out_of_range("member index out of range");
    return data_[index];
}

void Members::SetRoom(std::size_t room, Storage storage)
{
    room_ =
        static_cast<std::uint32_t>(room) | (static_cast<std::uint32_t>(storage) << kStorageShift);
}

// The array given up: a heap array goes back, an arena's stays until the arena goes, the shared
// one is never touched. Its members must have been moved out or destroyed.
void Members::Abandon()
{
    if (storage() == Storage::Heap && data_)
        ::operator delete(data_);
    data_ = nullptr;
    size_ = 0;
    SetRoom(0, Storage::Heap);
}

void Members::MoveTo(std::size_t room)
{
    Member* moved = HeapArray(room);
    const std::size_t count = size_;
    if (storage() == Storage::Shared) {
        // The shared lines borrow characters that last for ever: copies of the words will do.
        for (std::size_t i = 0; i < count; ++i)
            ::new (moved + i) Member(Member::Lasting{data_[i].Line(), data_[i].PlainKnown()});
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            ::new (moved + i) Member(std::move(data_[i]));
            data_[i].~Member();
        }
    }
    Abandon();
    data_ = moved;
    size_ = static_cast<std::uint32_t>(count);
    SetRoom(room, Storage::Heap);
}

void Members::Unshare()
{
    if (storage() == Storage::Shared)
        MoveTo(size_ < 4 ? 4 : size_);
}

void Members::Grow()
{
    MoveTo(Grown(size_));
}

void Members::GrowIn(TextArena& arena)
{
    if (storage() == Storage::Shared)
        Unshare();
    if (size_ < room())
        return;
    // Read line by line, an array stays the last record the arena gave and doubles in place; an
    // array that something was stored behind doubles elsewhere. The reader gives back what an
    // array did not need when its payload ends.
    const std::size_t room = size_ < 4 ? 4 : 2 * size_;
    if (room > kMostRoom)
        throw std::bad_alloc();
    if (storage() == Storage::Arena &&
        arena.Extend(data_ + this->room(), (room - this->room()) * sizeof(Member))) {
        SetRoom(room, Storage::Arena);
        return;
    }
    auto* moved = static_cast<Member*>(arena.Allocate(room * sizeof(Member)));
    for (std::size_t i = 0; i < size_; ++i) {
        ::new (moved + i) Member(std::move(data_[i]));
        data_[i].~Member();
    }
    const std::uint32_t count = size_;
    Abandon();
    data_ = moved;
    size_ = count;
    SetRoom(room, Storage::Arena);
}

void Members::ShrinkIn(TextArena& arena)
{
    if (storage() != Storage::Arena)
        ShrinkToFit();
    else if (arena.GiveBack(data_ + room(), (room() - size_) * sizeof(Member)))
        SetRoom(size_, Storage::Arena);
}

void Members::Insert(std::size_t position, Member member)
{
    if (position >= size_) {
        PushBack(std::move(member));
        return;
    }
    if (size_ >= room())
        Grow();
    // Shift the tail up by one, from the back.
    ::new (data_ + size_) Member(std::move(data_[size_ - 1]));
    for (std::size_t i = size_ - 1; i > position; --i)
        data_[i] = std::move(data_[i - 1]);
    data_[position] = std::move(member);
    ++size_;
}

void Members::Erase(std::size_t position)
{
    if (position >= size_)
        return;
    Unshare();
    for (std::size_t i = position; i + 1 < size_; ++i)
        data_[i] = std::move(data_[i + 1]);
    data_[size_ - 1].~Member();
    --size_;
}

void Members::EraseText()
{
    if (storage() == Storage::Shared) {
        Abandon(); // the shared array holds lines only
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        if (!data_[i].IsHunk())
            continue;
        if (kept != i)
            data_[kept] = std::move(data_[i]);
        ++kept;
    }
    for (std::size_t i = kept; i < size_; ++i)
        data_[i].~Member();
    size_ = static_cast<std::uint32_t>(kept);
}

void Members::Clear()
{
    if (storage() != Storage::Shared)
        for (Member* at = First(); at != Past(); ++at)
            at->~Member();
    Abandon();
}

void Members::Reserve(std::size_t room)
{
    if (storage() == Storage::Shared || room > this->room())
        MoveTo(room > size_ ? room : size_);
}

void Members::ShrinkToFit()
{
    // Only a heap array gives room back; an arena's room is the arena's.
    if (storage() != Storage::Heap || size_ == room())
        return;
    if (size_ == 0) {
        Abandon();
        return;
    }
    MoveTo(size_);
}

// The placeholder line that the kinds without text of their own hold, made when the first such
// hunk is and never destroyed: hunks that the system takes back at exit may still hold it.
namespace {

struct alignas(4) DummyLine
{
    std::uint32_t size = 5;
    char text[5] = {'D', 'u', 'm', 'm', 'y'};
};
constexpr DummyLine kDummyLine;

} // namespace

struct PlaceholderLine
{
    union {
        Member line;
    };
    PlaceholderLine() : line(Member::Lasting{reinterpret_cast<const char*>(&kDummyLine), true}) {}
    ~PlaceholderLine() {}
};

void Members::SharePlaceholder()
{
    static PlaceholderLine placeholder;
    Clear();
    data_ = &placeholder.line;
    size_ = 1;
    SetRoom(0, Storage::Shared);
}

} // namespace zov
