#pragma once

// Copying the short texts an outline is made of (lines, titles), millions of them when a large
// file is read or written: a call to memcpy costs more than such a copy.

#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace zov {

// Copies the text to `to` and returns the end of the copy. Reads nothing outside the text and
// writes nothing outside the copy; fixed-size copies, which the compiler makes inline, cover
// texts of up to 64 characters, some of them twice.
inline char* CopyText(char* to, std::string_view text)
{
    const char* from = text.data();
    const std::size_t size = text.size();
    const auto block = [&](std::size_t at, auto width) {
        std::memcpy(to + at, from + at, decltype(width)::value);
    };
    using Eight = std::integral_constant<std::size_t, 8>;
    using Sixteen = std::integral_constant<std::size_t, 16>;
    if (size >= 16) {
        if (size > 64) {
            std::memcpy(to, from, size);
            return to + size;
        }
        for (std::size_t at = 0; at + 16 < size; at += 16)
            block(at, Sixteen{});
        block(size - 16, Sixteen{});
    } else if (size >= 8) {
        block(0, Eight{});
        block(size - 8, Eight{});
    } else if (size >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else {
        for (std::size_t at = 0; at < size; ++at)
            to[at] = from[at];
    }
    return to + size;
}

} // namespace zov
