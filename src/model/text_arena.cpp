#include "model/text_arena.h"

#include <cstring>

namespace zov {

char* TextArena::Take(Region& region, std::size_t bytes)
{
    if (bytes > region.left) {
        // Something larger than a quarter block gets a block of its own; the current one stays
        // in use.
        const std::size_t size = bytes > kBlock / 4 ? bytes : kBlock;
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        char* block = blocks_.back().get();
        if (size != kBlock)
            return block;
        region.free = block;
        region.left = size;
    }
    char* at = region.free;
    region.free += bytes;
    region.left -= bytes;
    return at;
}

std::string_view TextArena::Store(std::string_view text)
{
    if (text.empty())
        return {};
    char* at = Take(characters_, text.size());
    std::memcpy(at, text.data(), text.size());
    return {at, text.size()};
}

void* TextArena::Allocate(std::size_t bytes)
{
    // Blocks come from new[], aligned for any object; every record keeps the next one aligned.
    const std::size_t rounded = (bytes + kAlign - 1) & ~(kAlign - 1);
    return Take(records_, rounded == 0 ? kAlign : rounded);
}

bool TextArena::Extend(const void* end, std::size_t more)
{
    const std::size_t rounded = (more + kAlign - 1) & ~(kAlign - 1);
    if (end != records_.free || rounded > records_.left)
        return false;
    records_.free += rounded;
    records_.left -= rounded;
    return true;
}

} // namespace zov
