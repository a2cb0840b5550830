#pragma once

// The findings of the error check over the whole outline, every hunk checked, as a list; links
// that lead nowhere or elsewhere are findings too.

#include "editing/error_check.h"

#include <functional>
#include <string>
#include <vector>

namespace zov {

class Document;
class Hunk;
class LinkHunk;
class SpellChecker;
struct LinkNote;
struct Misspelling;

struct Finding
{
    Hunk* hunk;
    Rule rule;
    // For a link that reaches other hunks: the titles it was written with. Valid until the
    // outline changes.
    const LinkNote* note = nullptr;
};

// Every broken rule of every hunk of the outline, in the order of the check: a hunk's own rules,
// then, for a link, whether it leads nowhere (its target left the outline, or the file gave it
// none) or elsewhere (the document noted other titles for its path than those it reaches now).
// Nothing without an outline.
void ForEachFinding(Document& document, const std::function<void(const Finding&)>& found);
std::vector<Finding> CollectFindings(Document& document);

// The same findings and, with a checker, the misspelt words among them: each hunk's right after
// its own findings, one per word and hunk (HunkSpellingFindings), so that the list keeps the
// order of the outline.
void ForEachProblem(Document& document, SpellChecker* checker,
                    const std::function<void(const Finding&)>& found,
                    const std::function<void(const Misspelling&)>& misspelt);

// The note of a link that reaches other hunks than those its path was written for: its target
// is in the outline and the titles from the root down to it are not the written ones. Null for
// every other link.
const LinkNote* WrittenForOthers(Document& document, const LinkHunk& link);

// KIND "TITLE": MESSAGE; for a link that reaches other hunks,
// LINK "TITLE": written to reach "A / B / C", reaches "A / B / D".
std::string FindingText(const Finding& finding);

} // namespace zov
