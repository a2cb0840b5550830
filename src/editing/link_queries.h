#pragma once

// Which links of the outline lead into a hunk: to it, or to a hunk inside it.

#include <cstddef>
#include <vector>

namespace zov {

class Hunk;
class LinkHunk;

// The links under `top` whose target is `hunk` or lies inside it, in document order.
std::vector<LinkHunk*> LinksInto(Hunk& top, const Hunk& hunk);

// The links under `top` that would lose their target if `leaving` left the outline: those outside
// it whose target is `leaving` or lies inside it. Links inside it go along with their targets.
std::vector<LinkHunk*> LinksLosingTarget(Hunk& top, const Hunk& leaving);

// Whether `inner` is `outer` or lies inside it.
bool IsWithin(const Hunk& inner, const Hunk& outer);

} // namespace zov
