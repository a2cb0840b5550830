#include "editing/find.h"

#include "model/hunk.h"
#include "model/outline_walk.h"

#include <algorithm>

namespace zov {
namespace {

// Latin-1 letters in either case compare equal: ASCII and the accented letters above 192.
unsigned char Fold(char c)
{
    const auto code = static_cast<unsigned char>(c);
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7))
        return static_cast<unsigned char>(code + 32);
    return code;
}

std::size_t Search(std::string_view haystack, std::string_view needle, bool matchCase)
{
    if (matchCase)
        return haystack.find(needle);
    const auto found = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                                   [](char a, char b) { return Fold(a) == Fold(b); });
    return found == haystack.end() ? std::string_view::npos
                                   : static_cast<std::size_t>(found - haystack.begin());
}

} // namespace

std::string TitlePath(const Hunk& hunk, const Hunk* top)
{
    std::vector<const std::string*> titles;
    for (const Hunk* at = &hunk; at; at = at == top ? nullptr : at->parent())
        titles.push_back(&at->title);
    std::string path;
    for (auto title = titles.rbegin(); title != titles.rend(); ++title) {
        if (!path.empty())
            path += " / ";
        path += **title;
    }
    return path;
}

std::vector<FindHit> FindInOutline(Hunk& top, const FindQuery& query)
{
    std::vector<FindHit> hits;
    if (query.text.empty())
        return hits;
    ForEachHunk(top, [&](Hunk& hunk, std::size_t) {
        if (query.kind && hunk.kind() != *query.kind)
            return;
        const auto path = [&] { return TitlePath(hunk, &top); };
        if (const std::size_t at = Search(hunk.title, query.text, query.matchCase);
            at != std::string_view::npos)
            hits.push_back({&hunk, FindHit::kTitle, at, path()});
        if (hunk.facts().placeholder)
            return;
        const Members& members = hunk.members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].IsHunk())
                continue;
            if (const std::size_t at = Search(members[i].text(), query.text, query.matchCase);
                at != std::string_view::npos)
                hits.push_back({&hunk, i, at, path()});
        }
    });
    return hits;
}

} // namespace zov
