/*
 * Walks the outline once and hands out what is wrong with each hunk: its own broken rules, then
 * the state of its link, then its misspelt words. ForEachProblem is that walk; ForEachFinding runs
 * it without a checker, and CollectFindings gathers the result in a list. LeadsNowhere is shared
 * by CheckLink and WrittenForOthers, so a link gets at most one of the two link findings.
 * FindingText turns a finding into a line to read.
 */
#include "editing/problems.h"

#include "editing/find.h"
#include "model/document.h"
#include "model/link_hunk.h"
#include "model/outline_walk.h"
#include "proofing/misspellings.h"

#include <algorithm>

namespace zov {
namespace {

// Turns the reports of CheckOwnRules into findings and answers each with Later, without asking the
// user. It keeps a reference to the callback, which must outlive it.
class Passing : public ErrorReporter
{
public:
    explicit Passing(const std::function<void(const Finding&)>& found) : found_(found) {}
    Answer Report(Hunk& hunk, Rule rule) override
    {
        found_({&hunk, rule});
        return Answer::Later;
    }

private:
    const std::function<void(const Finding&)>& found_;
};

bool SameTitles(const std::vector<const Hunk*>& chain, const std::vector<std::string>& titles)
{
    // With both ends given, chains of different length compare as unequal and neither is read past
    // its end.
    return std::equal(
        chain.begin(), chain.end(), titles.begin(), titles.end(),
        [](const Hunk* hunk, const std::string& title) { return hunk->title == title; });
}

bool LeadsNowhere(Document& document, const LinkHunk& link, const LinkNote* note)
{
    // Without detached hunks there is no outside of the outline to look for, up the chain.
    return !link.target || (document.KeepsDetached() && !document.InOutline(*link.target)) ||
           (note && note->noPath);
}

void CheckLink(Document& document, LinkHunk& link, const std::function<void(const Finding&)>& found)
{
    const LinkNote* note = document.linkNotes.Find(link);
    if (LeadsNowhere(document, link, note))
        found({&link, Rule::LinkLeadsNowhere});
    else if (const LinkNote* other = WrittenForOthers(document, link))
        found({&link, Rule::LinkReachesOther, other});
}

std::string JoinTitles(const std::vector<std::string>& titles)
{
    std::string joined;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (i > 0)
            joined += " / ";
        joined += titles[i];
    }
    return joined;
}

} // namespace

void ForEachFinding(Document& document, const std::function<void(const Finding&)>& found)
{
    // The empty callback for words would throw if called; the null checker keeps the walk from
    // reaching it.
    ForEachProblem(document, nullptr, found, {});
}

void ForEachProblem(Document& document, SpellChecker* checker,
                    const std::function<void(const Finding&)>& found,
                    const std::function<void(const Misspelling&)>& misspelt)
{
    if (!document.root)
        return;
    Passing passing(found);
    std::vector<Misspelling> words;
    ForEachHunk(*document.root, [&](Hunk& hunk, std::size_t) {
        CheckOwnRules(hunk, passing);
        if (auto* link = hunk_cast<LinkHunk>(&hunk))
            CheckLink(document, *link, found);
        // Leaves only this hunk's turn; the walk goes on with the next one.
        if (!checker)
            return;
        // One buffer serves the whole walk and is emptied for each hunk.
        words.clear();
        HunkSpellingFindings(hunk, *checker, words);
        for (const Misspelling& word : words)
            misspelt(word);
    });
}

// LeadsNowhere is asked before TargetChain, so a link without a target never gets that far. The
// result is the document's own note, not a copy.
const LinkNote* WrittenForOthers(Document& document, const LinkHunk& link)
{
    const LinkNote* note = document.linkNotes.Find(link);
    // Renamed since, the hunks reached may carry the written titles after all.
    if (!note || LeadsNowhere(document, link, note) || SameTitles(TargetChain(link), note->written))
        return nullptr;
    return note;
}

std::vector<Finding> CollectFindings(Document& document)
{
    std::vector<Finding> findings;
    ForEachFinding(document, [&](const Finding& finding) { findings.push_back(finding); });
    return findings;
}

std::string FindingText(const Finding& finding)
{
    std::string text = finding.hunk->KindCode() + " \"" + finding.hunk->title + "\": ";
    const auto* link = hunk_cast<LinkHunk>(finding.hunk);
    // The longer text needs both the note and a target. If either is missing, the rule's general
    // message is used instead.
    if (finding.rule == Rule::LinkReachesOther && finding.note && link && link->target)
        return text + "written to reach \"" + JoinTitles(finding.note->written) + "\", reaches \"" +
               TitlePath(*link->target) + "\".";
    return text + std::string(RuleMessage(finding.rule));
}

} // namespace zov
