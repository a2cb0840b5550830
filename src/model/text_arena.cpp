#include "model/text_arena.h"

namespace zov {

char* TextArena::TakeNewBlock(Region& region, std::size_t bytes)
{
    // Something larger than a quarter block gets a block of its own; the current one stays in
    // use.
    const std::size_t size = bytes > kBlock / 4 ? bytes : kBlock;
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    char* block = blocks_.back().get();
    if (size != kBlock)
        return block;
    region.free = block + bytes;
    region.left = size - bytes;
    return block;
}

} // namespace zov
