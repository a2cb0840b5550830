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

std::vector<FindHit> FindInOutline(Hunk& top, const FindQuery& query)
{
    std::vector<FindHit> hits;
    if (query.text.empty())
        return hits;
    std::vector<std::string> titles; // the path down to the hunk being visited
    ForEachHunk(top, [&](Hunk& hunk, std::size_t depth) {
        titles.resize(depth);
        titles.push_back(hunk.title);
        if (query.kind && hunk.kind() != *query.kind)
            return;
        auto path = [&] {
            std::string joined;
            for (const std::string& title : titles) {
                if (!joined.empty())
                    joined += " / ";
                joined += title;
            }
            return joined;
        };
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
