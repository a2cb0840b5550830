#include "editing/link_edit.h"

#include "model/document.h"
#include "model/link_hunk.h"

#include <algorithm>

namespace zov {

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
    ChangeValue(steps, document, "Edit Link", link, link.target,
                hunks[static_cast<std::size_t>(answer.selection)],
                [](Hunk& hunk, Hunk* target) { static_cast<LinkHunk&>(hunk).target = target; });
    return true;
}

} // namespace zov
