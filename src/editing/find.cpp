/*
 * Searches an outline for a text and returns each hit with its position, title path and a short
 * excerpt. FindInOutline walks the hunks, lets FindText step through titles and typed lines, and
 * builds path and excerpt only once there is a hit. Offsets count the bytes of the searched line.
 * The hits point at the hunks without owning them, so they must not be used after those hunks are
 * gone.
 */
#include "editing/find.h"

#include "editing/typed_lines.h"
#include "model/hunk.h"
#include "model/outline_walk.h"

#include <algorithm>

namespace zov {
namespace {

// Latin-1 letters in either case compare equal: ASCII and the accented letters above 192.
unsigned char Fold(char c)
{
    // Through unsigned char, since a plain char may be signed and 0xC0 would then compare as
    // negative.
    const auto code = static_cast<unsigned char>(c);
    // Code 0xD7 is the multiplication sign, not a letter; 0xC0 becomes 0xE0 just as 'A' becomes
    // 'a'.
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7))
        return static_cast<unsigned char>(code + 32);
    return code;
}

// How much of the line an excerpt shows before and after the hit.
constexpr std::size_t kBefore = 32;
constexpr std::size_t kAfter = 48;
constexpr std::string_view kMore = "...";

} // namespace

std::string TitlePath(const Hunk& hunk, const Hunk* top)
{
    std::vector<const std::string*> titles;
    for (const Hunk* at = &hunk; at; at = at == top ? nullptr : at->parent())
        titles.push_back(&at->title);
    std::string path;
    for (auto title = titles.rbegin(); title != titles.rend(); ++title) {
        // An empty title at the top therefore leaves no leading separator.
        if (!path.empty())
            path += " / ";
        path += **title;
    }
    return path;
}

std::size_t FindText(std::string_view haystack, const FindQuery& query, std::size_t from)
{
    const std::string_view needle = query.text;
    if (needle.empty() || from > haystack.size())
        return std::string_view::npos;
    if (query.matchCase)
        return haystack.find(needle, from);
    const auto found = std::search(haystack.begin() + static_cast<std::ptrdiff_t>(from),
                                   haystack.end(), needle.begin(), needle.end(),
                                   [](char a, char b) { return Fold(a) == Fold(b); });
    return found == haystack.end() ? std::string_view::npos
                                   : static_cast<std::size_t>(found - haystack.begin());
}

Excerpt MakeExcerpt(std::string_view line, std::size_t offset, std::size_t length)
{
    offset = std::min(offset, line.size());
    // Keeps offset + length within the line, so that the subtraction for the end cannot wrap.
    length = std::min(length, line.size() - offset);
    // Cut at a blank where there is one in reach, so that no word shows in part.
    std::size_t start = 0;
    if (offset > kBefore) {
        // A hit at 50 puts start at 18; with the next blank at 20, the excerpt begins at 21.
        // Without a blank before the hit, the cut stays at 18.
        start = offset - kBefore;
        const std::size_t blank = line.find(' ', start);
        if (blank != std::string_view::npos && blank < offset)
            start = blank + 1;
    }
    std::size_t end = line.size();
    if (line.size() - (offset + length) > kAfter) {
        end = offset + length + kAfter;
        const std::size_t blank = line.rfind(' ', end);
        if (blank != std::string_view::npos && blank > offset + length)
            end = blank;
    }
    Excerpt excerpt;
    if (start > 0)
        excerpt.text = kMore;
    // With start 21 and offset 50 this is 3 + 29 = 32, the leading dots included.
    excerpt.at = excerpt.text.size() + (offset - start);
    excerpt.text.append(line.substr(start, end - start));
    if (end < line.size())
        excerpt.text.append(kMore);
    return excerpt;
}

std::vector<FindHit> FindInOutline(Hunk& top, const FindQuery& query)
{
    std::vector<FindHit> hits;
    if (query.text.empty())
        return hits;
    const std::size_t length = query.text.size();
    ForEachHunk(top, [&](Hunk& hunk, std::size_t) {
        if (query.kind && hunk.kind() != *query.kind)
            return;
        std::optional<std::string> path; // made for the first hit of the hunk only
        const auto add = [&](std::size_t member, std::string_view line, std::size_t at) {
            if (!path)
                path = TitlePath(hunk, &top);
            Excerpt excerpt = MakeExcerpt(line, at, length);
            hits.push_back({&hunk, member, at, length, *path, std::move(excerpt.text), excerpt.at});
        };
        const auto every = [&](std::size_t member, std::string_view line) {
            // Going on behind each hit finds "aa" in "aaaa" at 0 and 2. The empty query was turned
            // away above; a length of 0 would never advance.
            for (std::size_t at = FindText(line, query); at != std::string_view::npos;
                 at = FindText(line, query, at + length))
                add(member, line, at);
        };
        if (query.inTitles)
            every(FindHit::kTitle, hunk.title);
        if (!HasTypedText(hunk))
            return;
        for (const TypedLine& line : TypedLines(hunk.members()))
            every(line.first, line.text);
    });
    return hits;
}

} // namespace zov
