#pragma once

// The titles a reader meets before any hint: every subject and picture with hot spots, and every
// question under them. What a question's title tells shows without the hints around it, which
// is how an author checks that none gives its answer away.

#include "publish/reader_view.h"

#include <cstddef>
#include <vector>

namespace zov {

struct ReaderTitle
{
    const Hunk* hunk = nullptr;
    ReaderKind kind = ReaderKind::Subject; // Subject, HotPicture or Question
    std::size_t depth = 0;                 // below the top
};

// The titles from `top` down in document order, `top` first when it is one of the three kinds.
// Nothing inside a question is listed: a question met in a hint is part of the hint.
std::vector<ReaderTitle> QuestionTitles(const Hunk& top);

} // namespace zov
