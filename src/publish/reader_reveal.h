#pragma once

// A question as far as the reader has revealed it. Its hints come into view one at a time, in
// the order the reader meets them: a question held in one of them shows its first hint together
// with that hint, and its further hints in their turn, before the next hint of the question
// that holds it. Each hint that comes into view by itself is one step.

#include "publish/reader_walk.h"

#include <cstddef>

namespace zov {

class RevealVisitor : public ReaderVisitor
{
public:
    // Step `step` (from 0) comes into view here: the BeginHint that follows begins it.
    virtual void BeginStep(std::size_t step) { (void)step; }
};

// Walks the question as WalkAsReader does, telling `visitor` of what the reader sees once
// `revealed` steps are taken: the question, and each hint in view with what it holds; a hint
// not yet in view, and whatever its question holds after it, is not told of. Of the hunks held
// in a hint only questions are gone into: the others, subjects and pictures among them, are
// met by themselves (a subject there is a place to go to, not a part of the hint).
// Returns the number of steps the question has in all: 0 when none of its hints shows anything.
std::size_t WalkRevealed(const Hunk& question, std::size_t revealed, RevealVisitor& visitor);

} // namespace zov
