#pragma once

// Delete: the selected child leaves the outline. It is detached, not destroyed: the document
// keeps it until the outline is replaced, so windows still open inside it and links to it never
// see a destroyed hunk.

#include "editing/edit_context.h"

#include <cstddef>
#include <string>

namespace zov {

struct Deletion
{
    SubjectHunk* container = nullptr;
    std::size_t index = 0; // the listed child that goes
};

// What the windows open inside the subtree hold goes into its hunks, as before a save, each
// store a step of its own where it changes its hunk; a hint's members are rebuilt before they
// are walked.
void StoreSubtreeEdits(Hunk& top);

// Closes the child's own window without storing its edits, takes the child out of the
// container (no entry stays selected), hands it to the document and records the step under
// `text` ("Delete", "Cut"). Windows of hunks inside it stay open. Returns the detached hunk, null
// when there was none.
Hunk* ApplyAndRecord(const Deletion& deletion, Document& document, StepSink& steps,
                     std::string text);

// When links elsewhere in the outline lead into the hunk (to it or to a hunk inside it), asks
// in a box captioned `caption` ("Delete", "Cut") whether it may leave all the same, No being the
// default button. True when no link leads there or the user said Yes.
bool MayLeaveOutline(const EditContext& context, const Hunk& leaving, const std::string& caption);

// "2 links lead into "TITLE" and would lose their target. Delete it all the same?"
std::string LinksLoseTargetQuestion(std::size_t links, const std::string& title,
                                    const std::string& verb);

// In a container's window. Sets modified even without a selection and asks nothing, unless links
// lead into the selected child: then it asks first, and No changes nothing.
void Delete(const EditContext& context);

// Delete once the user has agreed (Cut asks before it copies); its step goes by `text`. What the
// windows of the child's subtree hold is stored first, so that taking the step back brings the
// child back as the user last saw it.
void DeleteAsked(const EditContext& context, std::string text = "Delete");

} // namespace zov
