/*
 * Lists the links that lead to a hunk or into it and opens the window of the one chosen. The
 * subject is the selected child, or the shown hunk when none is selected; with no links a message
 * replaces the dialog.
 */
#include "editing/links_here.h"

#include "editing/find.h"
#include "editing/link_queries.h"
#include "model/document.h"
#include "model/link_hunk.h"

namespace zov {

Hunk& LinksHereSubject(const EditContext& context)
{
    std::size_t index = 0;
    Hunk* selected = SelectedChild(context, index);
    return selected ? *selected : context.shown;
}

void ShowLinksInto(Hunk& hunk, Document& document, Platform& platform, WindowHost& host,
                   Owner owner)
{
    // Without a root there is nothing to search, and the empty list leads to the same message.
    const std::vector<LinkHunk*> links =
        document.root ? LinksInto(*document.root, hunk) : std::vector<LinkHunk*>();
    if (links.empty()) {
        platform.MessageBox(owner, "No link leads to \"" + hunk.title + "\".", kLinksHereCaption,
                            Buttons::Ok, Icon::Information);
        return;
    }
    HunkRequest request{kLinksHereCaption,
                        "These links lead to \"" + hunk.title +
                            "\" or into it. Choose one to open its window.",
                        {},
                        -1};
    request.entries.reserve(links.size());
    // Entries follow the order of the links, so the answer's index picks the link directly.
    for (const LinkHunk* link : links)
        request.entries.push_back(TitlePath(*link));
    const HunkAnswer answer = platform.ChooseHunk(owner, request);
    // OK can come with no entry selected; the negative test must precede the cast, which would
    // turn -1 into a huge index.
    if (answer.endCode != kEndOk || answer.selection < 0 ||
        static_cast<std::size_t>(answer.selection) >= links.size())
        return;
    links[static_cast<std::size_t>(answer.selection)]->OpenWindow(host);
}

void WhatLinksHere(const EditContext& context)
{
    ShowLinksInto(LinksHereSubject(context), context.document, context.platform, context.frame,
                  Owner::Of(&context.window));
}

} // namespace zov
