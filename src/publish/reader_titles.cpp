#include "publish/reader_titles.h"

#include "model/hunk.h"

namespace zov {
namespace {

// The kind a reader meets the hunk as, for the three kinds the titles list.
bool Listed(const Hunk& hunk, ReaderKind& kind)
{
    switch (hunk.kind()) {
    case HunkKind::Subject:
        kind = ReaderKind::Subject;
        return true;
    case HunkKind::HyperPng:
        kind = ReaderKind::HotPicture;
        return true;
    case HunkKind::Hint:
        kind = ReaderKind::Question;
        return true;
    default:
        return false;
    }
}

} // namespace

// The order of the reader's walk, without reading what the hunks hold: a question's hints are
// never looked at, which on a large outline is most of its text.
std::vector<ReaderTitle> QuestionTitles(const Hunk& top)
{
    std::vector<ReaderTitle> titles;
    ReaderKind kind{};
    if (!Listed(top, kind))
        return titles;
    titles.push_back({&top, kind, 0});
    struct Level
    {
        const Hunk* hunk;
        std::size_t next;
    };
    std::vector<Level> stack;
    if (kind != ReaderKind::Question)
        stack.push_back({&top, 0});
    while (!stack.empty()) {
        Level& level = stack.back();
        const Members& members = level.hunk->members();
        if (level.next >= members.size()) {
            stack.pop_back();
            continue;
        }
        const Hunk* child = members[level.next++].hunk();
        if (!child || !Listed(*child, kind))
            continue;
        titles.push_back({child, kind, stack.size()});
        if (kind != ReaderKind::Question)
            stack.push_back({child, 0}); // `level` may move now
    }
    return titles;
}

} // namespace zov
