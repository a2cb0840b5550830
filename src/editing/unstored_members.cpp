#include "editing/unstored_members.h"

#include "editing/hint_listing.h"
#include "model/document.h"
#include "model/hint_hunk.h"
#include "model/window_host.h"

namespace zov {
namespace {

bool SameMembers(const Members& members, const std::vector<UnstoredMember>& unstored)
{
    if (members.size() != unstored.size())
        return false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Hunk* hunk = members[i].hunk();
        if (hunk != unstored[i].hunk || (hunk ? hunk->startsHint != unstored[i].startsHint
                                              : members[i].text() != unstored[i].text))
            return false;
    }
    return true;
}

// What the hunk's open window would store in place of its members; false when it holds nothing
// that its hunk does not.
bool UnstoredOf(const Hunk& hunk, std::vector<UnstoredMember>& unstored)
{
    const HunkWindow* window = hunk.window();
    if (!window)
        return false;
    if (hunk.facts().payload == Payload::Text) {
        std::vector<std::string> lines;
        if (!window->UnstoredLines(lines))
            return false;
        unstored.reserve(lines.size());
        for (std::string& line : lines)
            unstored.push_back({std::move(line), nullptr, false});
    } else if (const auto* hint = hunk_cast<HintHunk>(&hunk)) {
        std::string text;
        if (!window->UnstoredHintText(text))
            return false;
        unstored = MembersOnStore(*hint, text);
    } else {
        return false;
    }
    return !SameMembers(hunk.members(), unstored);
}

} // namespace

UnstoredMembers CollectUnstoredMembers(const Document& document)
{
    UnstoredMembers unstored;
    if (!document.root)
        return unstored;
    // The hunks as the copy will hold them: inside a hint that its window would change, the
    // hunks its text places, listed but not yet stored ones included.
    std::vector<const Hunk*> pending{document.root.get()};
    while (!pending.empty()) {
        const Hunk& hunk = *pending.back();
        pending.pop_back();
        std::vector<UnstoredMember> members;
        if (UnstoredOf(hunk, members)) {
            for (auto member = members.rbegin(); member != members.rend(); ++member)
                if (member->hunk)
                    pending.push_back(member->hunk);
            unstored.emplace(&hunk, std::move(members));
            continue;
        }
        const Members& own = hunk.members();
        for (auto member = own.rbegin(); member != own.rend(); ++member)
            if (const Hunk* child = member->hunk())
                pending.push_back(child);
    }
    return unstored;
}

} // namespace zov
