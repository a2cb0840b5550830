#pragma once

#include "editing/platform.h"
#include "editing/undo.h"

namespace zov {

class Document;
class LinkHunk;

// Edit Link: the hunk dialog owned by `owner` offers every hunk of the outline but the links,
// indented by depth, with the current target selected when it is among them. OK with an entry
// selected makes that hunk the target, which marks the document modified, and records a step
// ("Edit Link"). False, with nothing changed, on Cancel, on OK without a selection, and when
// there is no outline.
bool EditLinkTarget(LinkHunk& link, Document& document, Platform& platform, Owner owner,
                    StepSink& steps);

} // namespace zov
