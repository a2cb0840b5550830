#include "model/text_arena.h"

#include <cstring>

namespace zov {

std::string_view TextArena::Store(std::string_view text)
{
    if (text.empty())
        return {};
    if (text.size() > left_) {
        // A line larger than a block gets a block of its own; the current one stays in use.
        const std::size_t size = text.size() > kBlock / 4 ? text.size() : kBlock;
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        char* block = blocks_.back().get();
        if (size != kBlock) {
            std::memcpy(block, text.data(), text.size());
            return {block, text.size()};
        }
        free_ = block;
        left_ = size;
    }
    char* at = free_;
    std::memcpy(at, text.data(), text.size());
    free_ += text.size();
    left_ -= text.size();
    return {at, text.size()};
}

} // namespace zov
