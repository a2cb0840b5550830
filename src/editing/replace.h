#pragma once

// Replace: the hits of Find replaced by another text, every one as one step ("Replace All"), or
// one of them ("Replace").

#include "editing/find.h"
#include "editing/undo.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

class Document;

// Why a hit was left as it was: the replacement would make the hunk break a rule of the error
// check that it keeps now (or break it further), or would turn a hint's line into a reference
// line, which the hint window would take for an embedded hunk.
enum class Refusal : unsigned char
{
    TitleTooLong, // over 78 characters, and longer than it was
    NoTitle,
    TitleNotAscii,
    Empty,        // no text left in a hunk that must not be empty
    TooManyLines, // a comment or credit over ten stored lines, and more than it had
    TextNotAscii, // a character outside plain ASCII in a comment, credit or text
    ReferenceLine,
};
// What the list of hits says of it: "title over 78 characters", ...
std::string_view RefusalText(Refusal refusal);

struct RefusedHit
{
    FindHit hit; // where it stands once the others were replaced
    Refusal reason;
};

struct ReplaceOutcome
{
    std::size_t replaced = 0;
    std::vector<RefusedHit> refused;
    bool found = true; // false when the one hit to replace is no longer there
};

// Before the hits are looked for: what was typed into the outline's open windows is stored (as
// steps of their own), so that the search sees it and the replacement, which loads the windows
// again, loses none of it.
void StoreTypedText(Document& document);

// Replaces every hit of the query in the document's outline with `replacement`, hunk by hunk in
// document order and within a hunk left to right, each as the hunk stands after the hits before
// it; a hit whose replacement is refused stays as it is. A typed line that changes is stored
// again as its window would store it; every other line keeps its stored pieces. One step
// ("Replace All") when anything was replaced. Stores what was typed first (StoreTypedText).
ReplaceOutcome ReplaceAll(Document& document, const FindQuery& query, std::string_view replacement,
                          StepSink& steps);

// The same for the one hit at `which` (its hunk, member and offset), found again first; one step
// ("Replace"). `found` is false when the hit is no longer there.
ReplaceOutcome ReplaceOne(Document& document, const FindQuery& query, const FindHit& which,
                          std::string_view replacement, StepSink& steps);

} // namespace zov
