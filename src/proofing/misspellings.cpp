/*
 * Collects the misspelt words of a hunk tree and words the findings for display. Lines are split
 * into prose words, the spell checker strikes out those it accepts, and the rest are recorded with
 * hunk, member and offset. The full searches keep repeated words, while the findings keep one per
 * word and hunk. Results hold plain pointers to the hunks, so they are valid only while those
 * live.
 */
#include "proofing/misspellings.h"

#include "model/info_hunk.h"
#include "model/outline_walk.h"
#include "proofing/spell_checker.h"

#include <set>

namespace zov {
namespace {

// Appends to `found` but relies on `spans` being emptied for each line; otherwise words of the
// line before would be reported again. The caller passes `spans` in so that its storage is reused.
void CheckLine(Hunk& hunk, std::size_t member, std::string_view line, LineForm form,
               SpellChecker& checker, std::vector<WordSpan>& spans, std::vector<Misspelling>& found)
{
    FindMisspeltWords(line, form, checker, spans);
    for (const WordSpan& span : spans)
        found.push_back(
            {&hunk, member, span.offset, std::string(line.substr(span.offset, span.length))});
}

void CheckText(Hunk& hunk, LineForm form, SpellChecker& checker, std::vector<WordSpan>& spans,
               std::vector<Misspelling>& found)
{
    if (hunk.facts().placeholder)
        return;
    const Members& members = hunk.members();
    // `i` counts nested hunks too, so it is an index into members(): for a line, a hunk and a
    // line, the text lines are 0 and 2.
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!members[i].IsHunk())
            CheckLine(hunk, i, members[i].text(), form, checker, spans, found);
}

} // namespace

void FindMisspeltWords(std::string_view line, LineForm form, SpellChecker& checker,
                       std::vector<WordSpan>& words)
{
    FindProseWords(line, form, words);
    // Removes the accepted words in place; the others keep their order in the line.
    std::erase_if(words, [&](const WordSpan& span) {
        return !checker.IsMisspelt(line.substr(span.offset, span.length));
    });
}

std::vector<Misspelling> FindMisspellings(Hunk& top, SpellChecker& checker)
{
    std::vector<Misspelling> found;
    std::vector<WordSpan> spans;
    ForEachHunk(top, [&](Hunk& hunk, std::size_t) {
        CheckLine(hunk, Misspelling::kTitle, hunk.title, LineForm::Text, checker, spans, found);
        CheckText(hunk, LineForm::Stored, checker, spans, found);
    });
    return found;
}

std::vector<Misspelling> FindMisspellingsInInfo(InfoHunk& info, SpellChecker& checker)
{
    std::vector<Misspelling> found;
    std::vector<WordSpan> spans;
    // Only the text lines are checked here, not the info hunk's title.
    CheckText(info, LineForm::InfoKey, checker, spans, found);
    return found;
}

std::vector<Misspelling> SpellingFindings(Hunk& top, SpellChecker& checker)
{
    std::vector<Misspelling> findings;
    ForEachHunk(top,
                [&](Hunk& hunk, std::size_t) { HunkSpellingFindings(hunk, checker, findings); });
    return findings;
}

void HunkSpellingFindings(Hunk& hunk, SpellChecker& checker, std::vector<Misspelling>& findings)
{
    std::vector<Misspelling> found;
    std::vector<WordSpan> spans;
    CheckLine(hunk, Misspelling::kTitle, hunk.title, LineForm::Text, checker, spans, found);
    CheckText(hunk, LineForm::Stored, checker, spans, found);
    // Local to one call, so the same word in two hunks gives two findings. Words are compared
    // exactly: "Wrod" and "wrod" are two.
    std::set<std::string, std::less<>> seen;
    // `found` runs from the title through the lines, so the first insertion is the word's first
    // place. The set takes its own copy of the word before the finding is moved.
    for (Misspelling& each : found)
        if (seen.insert(each.word).second)
            findings.push_back(std::move(each));
}

std::string MisspeltWordText(const std::string& word, const std::vector<std::string>& suggestions)
{
    std::string text = '"' + word + '"';
    if (suggestions.empty())
        return text;
    text += " (";
    for (std::size_t i = 0; i < suggestions.size(); ++i)
        text += (i ? ", " : "") + suggestions[i];
    return text + ')';
}

std::string SpellingFindingText(const Misspelling& finding, SpellChecker& checker)
{
    // Suggestions are asked for here, not during the search, so only findings that are put into
    // words need them.
    return "SPELL \"" + finding.hunk->title +
           "\": " + MisspeltWordText(finding.word, checker.Suggestions(finding.word));
}

} // namespace zov
