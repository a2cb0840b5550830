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

    // A copy of the text that lives as long as the arena (or until Clear).
    std::string_view Store(std::string_view text);
    // Gives every block back: nothing stored before may be used any more.
    void Clear();
    std::size_t BytesHeld() const { return held_; }

private:
    static constexpr std::size_t kBlock = 1 << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    std::size_t left_ = 0;
    std::size_t held_ = 0;
};

} // namespace zov
