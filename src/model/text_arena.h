#pragma once

#include "model/copy_text.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace zov {

// Where an outline read from a file lives: the characters of its lines, and the records of its
// hunks with their member arrays, in large blocks that the whole outline shares. Nothing stored
// here moves or goes before the arena does; all of it is given back together, when the outline
// it belongs to is replaced. Lines edited later, and hunks made by editing, keep memory of their
// own.
class TextArena
{
public:
    TextArena() = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;
    TextArena(TextArena&&) noexcept = default;
    TextArena& operator=(TextArena&&) noexcept = default;

    // A copy of the text that lives as long as the arena.
    std::string_view Store(std::string_view text)
    {
        if (text.empty())
            return {};
        char* at = Take(characters_, text.size());
        CopyText(at, text);
        return {at, text.size()};
    }
    // A line of the text: its count of characters (four bytes, aligned for them), then its
    // characters; as long as the arena lives.
    const char* StoreLine(std::string_view text)
    {
        if (text.empty())
            return EmptyLine();
        char* line = TakeLine(text.size());
        CopyText(line + sizeof(std::uint32_t), text);
        return line;
    }
    // The same with `last` behind the text (a piece cut from a longer line and its mark).
    const char* StoreLine(std::string_view text, char last)
    {
        char* line = TakeLine(text.size() + 1);
        *CopyText(line + sizeof(std::uint32_t), text) = last;
        return line;
    }
    // The line of no characters, which lasts as long as the program.
    static const char* EmptyLine() { return kEmptyLine; }
    // Room for an object of `bytes`, aligned for any record of the outline. Throws
    // std::bad_alloc.
    void* Allocate(std::size_t bytes)
    {
        // Blocks come from new[], aligned for any object; every record keeps the next one
        // aligned.
        const std::size_t rounded = (bytes + kAlign - 1) & ~(kAlign - 1);
        return Take(records_, rounded == 0 ? kAlign : rounded);
    }
    // Gives back the last `bytes` of the room Allocate gave last, when that room still ends at
    // `end`; false otherwise.
    bool GiveBack(const void* end, std::size_t bytes)
    {
        if (end != records_.free)
            return false;
        records_.free -= bytes;
        records_.left += bytes;
        return true;
    }
    // Grows the room Allocate gave last by `more` bytes, in place, when that room still ends
    // at `end` and its block has the bytes to spare; false otherwise.
    bool Extend(const void* end, std::size_t more)
    {
        const std::size_t rounded = (more + kAlign - 1) & ~(kAlign - 1);
        if (end != records_.free || rounded > records_.left)
            return false;
        records_.free += rounded;
        records_.left -= rounded;
        return true;
    }

private:
    alignas(4) static constexpr char kEmptyLine[sizeof(std::uint32_t)] = {};
    static constexpr std::size_t kBlock = 1 << 20;
    static constexpr std::size_t kAlign = 8; // every record of the outline needs no more

    // One run of blocks, filled from the front.
    struct Region
    {
        char* free = nullptr;
        std::size_t left = 0;
    };
    char* Take(Region& region, std::size_t bytes)
    {
        if (bytes > region.left)
            return TakeNewBlock(region, bytes);
        char* at = region.free;
        region.free += bytes;
        region.left -= bytes;
        return at;
    }
    char* TakeNewBlock(Region& region, std::size_t bytes);
    // Room for a line of `size` characters, with its count written.
    char* TakeLine(std::size_t size)
    {
        if (size > UINT32_MAX)
            throw std::bad_alloc();
        // The count wants four-byte alignment: the characters before it may end anywhere.
        const std::size_t skip =
            static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(characters_.free)) & 3;
        const std::size_t bytes = sizeof(std::uint32_t) + size;
        char* line;
        if (skip + bytes <= characters_.left) {
            line = characters_.free + skip;
            characters_.free += skip + bytes;
            characters_.left -= skip + bytes;
        } else {
            line = TakeNewBlock(characters_, bytes); // blocks are aligned for anything
        }
        const auto count = static_cast<std::uint32_t>(size);
        std::memcpy(line, &count, sizeof count);
        return line;
    }

    std::vector<std::unique_ptr<char[]>> blocks_;
    // Characters and records fill blocks of their own: a member array read line by line then
    // stays the last record and grows in place.
    Region characters_;
    Region records_;
};

// An outline read from a file lies in the arena in the order it was read, which is document
// order: a walk in that order finds what it needs next a little further on. Asks the processor to
// fetch that memory ahead of the walk, which would otherwise wait for it hunk by hunk. Anything
// else (a hunk made by editing) gains nothing and loses nothing.
inline void FetchAhead(const void* at)
{
    __builtin_prefetch(static_cast<const char*>(at) + 1024);
}

} // namespace zov
