#pragma once

// A hunk's text as its window shows it: the typed lines, each made of the stored pieces that a
// trailing backslash continues, and a typed line stored back as the window would store it.

#include "model/hunk.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

// Whether a window edits the hunk's text: comments, credits, texts and hints. (A HyperPNG
// picture's lines are shown by no window.)
bool HasTypedText(const Hunk& hunk);

// One typed line: its stored pieces, members `first` to `first + count - 1`, joined with a blank
// in place of each continuing backslash, as the windows join them (a piece before an embedded
// hunk ends its line without one).
struct TypedLine
{
    std::size_t first;
    std::size_t count;
    std::string text;
};
// The typed lines of the members in order; embedded hunks (the reference lines) are none.
std::vector<TypedLine> TypedLines(const Members& members);

// The stored pieces of a typed line as its window stores it: cut by WrapPiece. A line without
// any character is one blank in a comment, credit or text, except as the `last` line of the
// text, where it goes; a hint's window drops it.
std::vector<std::string> StoredPieces(std::string_view typed, bool hint, bool last);

} // namespace zov
