#pragma once

#include "editing/platform.h"
#include "editing/undo.h"

namespace zov {

class Document;
class Hunk;
class LinkHunk;

// Edit Link: the hunk dialog owned by `owner` offers every hunk of the outline but the links,
// indented by depth, with the current target selected when it is among them. OK with an entry
// selected makes that hunk the target, which marks the document modified, and records a step
// ("Edit Link"). False, with nothing changed, on Cancel, on OK without a selection, and when
// there is no outline.
bool EditLinkTarget(LinkHunk& link, Document& document, Platform& platform, Owner owner,
                    StepSink& steps);

// Where Re-aim by Titles points a link that reaches other hunks than its path was written for:
// the one hunk of the outline, links aside, whose titles from the root down are the written ones.
// Null for any other link, and when no hunk or more than one has those titles.
Hunk* ReaimTarget(Document& document, const LinkHunk& link);

// Re-aim by Titles: the link's target becomes ReaimTarget, as one step ("Re-aim by Titles") that
// marks the document modified, and the link's open window shows it. False, with nothing changed,
// when there is no such hunk.
bool ReaimByTitles(LinkHunk& link, Document& document, StepSink& steps);

} // namespace zov
