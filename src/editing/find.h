#pragma once

// Find: the titles and the text of every hunk of the outline, matched against a text.

#include "model/hunk_kind.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zov {

class Hunk;

struct FindQuery
{
    std::string text;
    bool matchCase = false;
    std::optional<HunkKind> kind; // only hunks of this kind (Hint covers nested hints too)
};

struct FindHit
{
    static constexpr std::size_t kTitle = static_cast<std::size_t>(-1);
    Hunk* hunk;
    std::size_t member; // the text line of the hit, or kTitle
    std::size_t offset; // where in the title or line the text begins
    std::string path;   // the titles from the top down to the hunk, joined by " / "
};

// The titles from `top` down to the hunk, joined by " / "; without `top`, from the top of the
// hunk's chain of parents.
std::string TitlePath(const Hunk& hunk, const Hunk* top = nullptr);

// Every hit under `top` (itself included), hunk by hunk in document order: a hunk's title, then
// its text lines, then the hunks inside it. An empty text finds nothing. Placeholder lines are no
// text of the hunk's.
std::vector<FindHit> FindInOutline(Hunk& top, const FindQuery& query);

} // namespace zov
