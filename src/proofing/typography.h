#pragma once

// Typographic characters that Latin-1 cannot hold, as word processors and web pages put them into
// pasted text, made plain: curly quotes become ' and ", en and em dashes - and --, the ellipsis
// character ..., and the spaces of other widths (thin, narrow no-break, figure...) a blank. The
// edits hold UTF-16, so the conversion works on it; any other character outside Latin-1 is left
// for the caller to refuse.

#include <cstddef>
#include <string>
#include <string_view>

namespace zov {

// How many characters of each kind were made plain.
struct PlainCounts
{
    std::size_t quotes = 0;
    std::size_t dashes = 0;
    std::size_t ellipses = 0;
    std::size_t spaces = 0;

    bool Any() const { return quotes + dashes + ellipses + spaces > 0; }
    bool operator==(const PlainCounts&) const = default;
};

struct PlainText
{
    std::u16string text;
    PlainCounts counts;
};

PlainText MakeTypographyPlain(std::u16string_view text);

// What the status bar says: "2 quotes and 1 dash made plain", the kinds in the order quotes,
// dashes, ellipses, spaces, the last two joined by "and" and the others by commas. Empty when
// nothing was made plain.
std::string PlainCountsText(const PlainCounts& counts);

} // namespace zov
