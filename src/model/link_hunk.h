#pragma once

#include "model/hunk.h"

namespace zov {

class Document;

// Stands in the outline for another hunk of the same document, its target. The file holds the
// target as the positions from the root down to it (written and resolved by source/).
class LinkHunk : public Hunk
{
public:
    LinkHunk() : Hunk(HunkKind::Link) {}
    static bool Covers(HunkKind kind) { return kind == HunkKind::Link; }

    Hunk* target = nullptr; // not owned

    // Replaces the target and marks the document modified; what the document noted about the
    // link's path is forgotten.
    void SetTarget(Hunk* newTarget, Document& document);
};

// The hunks from the top of the target's parent chain (normally the root) down to the target;
// empty without a target.
std::vector<const Hunk*> TargetChain(const LinkHunk& link);

// "This hunk links to:" and the title of every hunk of the chain, each after a carriage return,
// with a carriage return after the last.
std::string TargetDescription(const LinkHunk& link);

} // namespace zov
