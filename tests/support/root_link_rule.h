#pragma once

// The one change that writing a read file a second time may make: a link saved without a target
// reads back as a link to the root, so behind such a link's header the second pass writes the
// root's path line. Everything else comes back byte for byte.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zov::test {

inline std::vector<std::string_view> CrlfLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
    }
    return lines;
}

inline std::size_t LineLevel(std::string_view line)
{
    std::size_t at = 0;
    while (at + 1 < line.size() && line[at] == ' ' && line[at + 1] == ' ')
        at += 2;
    return at / 2;
}

inline bool IsLinkHeader(std::string_view line)
{
    std::string_view content = line.substr(2 * LineLevel(line));
    if (content.starts_with(">> "))
        content.remove_prefix(3);
    return content.starts_with("[LINK] ");
}

// True when `second` is `first` with, at most, root path lines added right behind link headers
// that had no path.
inline bool SameButRootLinks(std::string_view first, std::string_view second)
{
    const auto a = CrlfLines(first);
    const auto b = CrlfLines(second);
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i, ++j;
            continue;
        }
        const bool addedRootLine = j > 0 && j < b.size() && IsLinkHeader(b[j - 1]) &&
                                   LineLevel(b[j]) == LineLevel(b[j - 1]) + 1 &&
                                   (i >= a.size() || LineLevel(a[i]) <= LineLevel(b[j - 1]));
        if (!addedRootLine)
            return false;
        ++j;
    }
    return true;
}

} // namespace zov::test
