#pragma once

// Which links of the outline lead into a hunk: to it, or to a hunk inside it.

#include <cstddef>
#include <vector>

namespace zov {

class Hunk;
class LinkHunk;

// The links under `top` whose target is `hunk` or lies inside it, in document order.
std::vector<LinkHunk*> LinksInto(Hunk& top, const Hunk& hunk);

// Whether `inner` is `outer` or lies inside it.
bool IsWithin(const Hunk& inner, const Hunk& outer);

} // namespace zov
