#pragma once

// Visiting every hunk of a subtree in document order (the hunk, then its member hunks, depth
// first), without recursion, so that outlines nested thousands of levels deep cost no stack.

#include "model/hunk.h"
#include "model/text_arena.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace zov {

// Calls visit(hunk, depth) for the hunk and every hunk inside it, in document order; depth 0 is
// the hunk itself. The hunks visited are as constant as the top.
template <class Top, class Visit> void ForEachHunk(Top& top, Visit visit)
{
    using Visited = std::conditional_t<std::is_const_v<Top>, const Hunk, Hunk>;
    struct Level
    {
        Visited* hunk;
        std::size_t next; // the next member to visit
    };
    std::vector<Level> stack;
    visit(top, std::size_t{0});
    stack.push_back({&top, 0});
    while (!stack.empty()) {
        Level& frame = stack.back();
        const Members& members = frame.hunk->members();
        if (frame.next >= members.size()) {
            stack.pop_back();
            continue;
        }
        Visited* child = members[frame.next++].hunk();
        if (!child)
            continue;
        FetchAhead(child);
        visit(*child, stack.size());
        if (child->HunkCount() > 0) // only hunks are visited: lines alone need no look
            stack.push_back({child, 0});
    }
}

} // namespace zov
