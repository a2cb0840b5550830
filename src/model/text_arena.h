#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace zov {

// Where the text lines read from a file live: large blocks that a whole outline's lines share,
// each line copied in once and never moved, all given back together. Lines edited later keep
// blocks of their own.
class TextArena
{
public:
    TextArena() = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;
    TextArena(TextArena&&) noexcept = default;
    TextArena& operator=(TextArena&&) noexcept = default;

    // A copy of the text that lives as long as the arena.
    std::string_view Store(std::string_view text);

private:
    static constexpr std::size_t kBlock = 1 << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    std::size_t left_ = 0;
};

} // namespace zov
