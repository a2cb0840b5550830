#pragma once

// Find: the text of every hunk of the outline, and with `inTitles` the titles, matched against a
// text.

#include "model/hunk_kind.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

class Hunk;

struct FindQuery
{
    std::string text;
    bool matchCase = false;
    std::optional<HunkKind> kind; // only hunks of this kind (Hint covers nested hints too)
    bool inTitles = false;        // the titles too
};

struct FindHit
{
    static constexpr std::size_t kTitle = static_cast<std::size_t>(-1);
    Hunk* hunk;
    // The first stored line of the typed line that holds the hit, or kTitle; `offset` counts in
    // the typed line (a stored line continues the one before it with a blank in place of its
    // backslash), so that the hit may run across the stored lines a long line was cut into.
    std::size_t member;
    std::size_t offset;
    std::size_t length;
    std::string path;    // the titles from the top down to the hunk, joined by " / "
    std::string excerpt; // the hit and some of the words around it, "..." where the line goes on
    std::size_t excerptAt = 0; // where the hit starts in the excerpt
};

// The titles from `top` down to the hunk, joined by " / "; without `top`, from the top of the
// hunk's chain of parents.
std::string TitlePath(const Hunk& hunk, const Hunk* top = nullptr);

// Where the text is found in `haystack` from `from` on, as the query compares (Latin-1 letters in
// either case alike unless it matches case); npos when it is not.
std::size_t FindText(std::string_view haystack, const FindQuery& query, std::size_t from = 0);

// The hit and up to a few words either side of it, cut at blanks, "..." where the line goes on.
struct Excerpt
{
    std::string text;
    std::size_t at;
};
Excerpt MakeExcerpt(std::string_view line, std::size_t offset, std::size_t length);

// Every hit under `top` (itself included), hunk by hunk in document order: a hunk's title (with
// `inTitles`), then every hit of its typed lines, left to right and never overlapping, then the
// hunks inside it. Only the texts that windows edit are searched: comments, credits, texts and
// hints; reference lines, link paths, file names and the info hunk never. An empty text finds
// nothing.
std::vector<FindHit> FindInOutline(Hunk& top, const FindQuery& query);

} // namespace zov
