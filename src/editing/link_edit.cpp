#include "editing/link_edit.h"

#include "editing/problems.h"
#include "model/document.h"
#include "model/link_hunk.h"

#include <algorithm>
#include <optional>

namespace zov {
namespace {

// What a change of a link's target puts back: the target, and the note the document kept on the
// link, which the change drops.
struct Aim
{
    Hunk* target;
    std::optional<LinkNote> note;
    bool operator==(const Aim&) const = default;
};

// The target a recorded aim puts back must outlive the steps that may put it back.
void ReferredBy(const Aim& aim, std::vector<const Hunk*>& hunks)
{
    ReferredBy(aim.target, hunks);
}

void AimLink(LinkHunk& link, Hunk* target, Document& document, StepSink& steps, std::string text)
{
    const LinkNote* note = document.linkNotes.Find(link);
    Aim before{link.target, note ? std::optional<LinkNote>(*note) : std::nullopt};
    ChangeValue(steps, document, std::move(text), link, std::move(before),
                Aim{target, std::nullopt}, [&document](Hunk& hunk, const Aim& aim) {
                    auto& aimed = static_cast<LinkHunk&>(hunk);
                    aimed.target = aim.target;
                    if (aim.note)
                        document.linkNotes.Put(aimed, *aim.note);
                    else
                        document.linkNotes.Forget(aimed);
                });
}

// The one hunk, links aside, whose titles from `root` down are `titles`; null when there is none
// or more than one.
Hunk* OnlyHunkTitled(Hunk& root, const std::vector<std::string>& titles)
{
    if (titles.empty() || root.title != titles.front())
        return nullptr;
    std::vector<Hunk*> level{&root};
    std::vector<Hunk*> next;
    for (std::size_t i = 1; i < titles.size() && !level.empty(); ++i) {
        next.clear();
        for (const Hunk* hunk : level)
            for (const Member& member : hunk->members())
                if (Hunk* child = member.hunk();
                    child && !hunk_cast<LinkHunk>(child) && child->title == titles[i])
                    next.push_back(child);
        level.swap(next);
    }
    return level.size() == 1 ? level.front() : nullptr;
}

} // namespace

bool EditLinkTarget(LinkHunk& link, Document& document, Platform& platform, Owner owner,
                    StepSink& steps)
{
    if (!document.root)
        return false;
    HunkRequest request;
    request.caption = "Assign Hunk Link";
    request.prompt = "Select the hunk to link to \"" + link.title + "\"";
    std::vector<Hunk*> hunks;
    document.root->AddToHunkList(request.entries, hunks, 0, false);
    const auto current = std::find(hunks.begin(), hunks.end(), link.target);
    if (link.target && current != hunks.end())
        request.initialSelection = static_cast<int>(current - hunks.begin());

    const HunkAnswer answer = platform.ChooseHunk(owner, request);
    if (answer.endCode != kEndOk || answer.selection < 0 ||
        static_cast<std::size_t>(answer.selection) >= hunks.size())
        return false;
    AimLink(link, hunks[static_cast<std::size_t>(answer.selection)], document, steps, "Edit Link");
    return true;
}

Hunk* ReaimTarget(Document& document, const LinkHunk& link)
{
    const LinkNote* note = WrittenForOthers(document, link);
    return note && document.root ? OnlyHunkTitled(*document.root, note->written) : nullptr;
}

bool ReaimByTitles(LinkHunk& link, Document& document, StepSink& steps)
{
    Hunk* target = ReaimTarget(document, link);
    if (!target)
        return false;
    AimLink(link, target, document, steps, "Re-aim by Titles");
    ReloadWindow(link);
    return true;
}

} // namespace zov
