/*
 * Checks hunks against the rules on emptiness, titles, length and plain text, and passes each
 * broken rule to the caller's reporter. Three entry points share CheckRules: one stops at the
 * first failing hunk and may open its window, one visits the whole tree, one looks at a single
 * hunk. RunErrorCheck starts the stopping walk at the document's root, and its outcome selects the
 * closing message. The two link rules only have their texts here; CheckRules does not raise them.
 */
#include "editing/error_check.h"

#include "model/document.h"
#include "model/text_ops.h"
#include "model/window_host.h"

namespace zov {
namespace {

// The hunk's own rules, all of them, in order; true when none is broken.
bool CheckRules(Hunk& hunk, ErrorReporter& reporter, WindowHost* host)
{
    bool passed = true;
    // The failure is noted before the reporter answers, so the answer decides only about the
    // window; without a host, ShowIt has no effect.
    auto broken = [&](Rule rule) {
        passed = false;
        if (reporter.Report(hunk, rule) == ErrorReporter::Answer::ShowIt && host)
            hunk.OpenWindow(*host);
    };
    const KindFacts& facts = hunk.facts();
    const Members& members = hunk.members();
    if (members.empty() && !facts.mayBeEmpty)
        broken(Rule::Empty);
    // Exactly 78 characters pass, 79 break the rule.
    if (hunk.title.size() > 78)
        broken(Rule::TitleTooLong);
    if (hunk.title.empty())
        broken(Rule::NoTitle);
    if (!IsPlainAscii(hunk.title))
        broken(Rule::TitleNotAscii);
    // Counts the stored members and wraps nothing afresh: ten pass, eleven do not.
    if (facts.lineLimit && members.size() > 10)
        broken(Rule::TooManyLines);
    if (facts.plainText) {
        for (const Member& member : members) {
            if (!member.IsHunk() && !member.PlainKnown() && !IsPlainAscii(member.text())) {
                broken(Rule::TextNotAscii);
                // One report per hunk, however many of its lines break the rule.
                break;
            }
        }
    }
    return passed;
}

} // namespace

std::string_view RuleMessage(Rule rule)
{
    switch (rule) {
    case Rule::Empty:
        return "This hunk is empty.  Place additional data in this hunk or delete it.";
    case Rule::TitleTooLong:
        return "The title of this hunk exceeds 78 characters in length.  Please use the rename "
               "function to shorten the title.";
    case Rule::NoTitle:
        return "This hunk has no title.  Please use the rename function to assign one to it.";
    case Rule::TitleNotAscii:
        return "This hunk's title contains non-ASCII text.  Do not use control characters or "
               "foreign accent marks in the title.";
    case Rule::TooManyLines:
        return "When word-wrapped, the text in this hunk exceeds ten 78-character lines.  "
               "Please delete some of the text or split it into two separate hunks.";
    case Rule::TextNotAscii:
        return "This hunk contains non-ASCII text.  Do not use control characters or foreign "
               "accent marks in the hunk text.";
    case Rule::LinkLeadsNowhere:
        return "the link leads nowhere.";
    case Rule::LinkReachesOther:
        return "the link reaches other hunks than its path was written for.";
    }
    // Reached only with a value outside the enum; the caller then gets an empty view.
    return {};
}

std::string_view RuleName(Rule rule)
{
    switch (rule) {
    case Rule::Empty:
        return "Empty";
    case Rule::TitleTooLong:
        return "TitleTooLong";
    case Rule::NoTitle:
        return "NoTitle";
    case Rule::TitleNotAscii:
        return "TitleNotAscii";
    case Rule::TooManyLines:
        return "TooManyLines";
    case Rule::TextNotAscii:
        return "TextNotAscii";
    case Rule::LinkLeadsNowhere:
        return "LinkLeadsNowhere";
    case Rule::LinkReachesOther:
        return "LinkReachesOther";
    }
    return {};
}

bool Validate(Hunk& hunk, ErrorReporter& reporter, WindowHost* host)
{
    // A container that breaks its own rules keeps this walk from its members; they are looked at
    // on a later run, once it passes.
    if (!CheckRules(hunk, reporter, host))
        return false;
    if (!hunk.IsContainer())
        return true;
    for (const Member& member : hunk.members()) {
        // With three child hunks of which the second fails, the third is not looked at, and the
        // false passes up through every level.
        if (Hunk* child = member.hunk(); child && !Validate(*child, reporter, host))
            return false;
    }
    return true;
}

bool ValidateAll(Hunk& hunk, ErrorReporter& reporter)
{
    bool passed = CheckRules(hunk, reporter, nullptr);
    if (hunk.IsContainer()) {
        for (const Member& member : hunk.members())
            if (Hunk* child = member.hunk()) {
                FetchAhead(child);
                // The recursive call stands left of && so that it runs even after a failure; the
                // other way round, later hunks would go unchecked.
                passed = ValidateAll(*child, reporter) && passed;
            }
    }
    return passed;
}

bool CheckOwnRules(Hunk& hunk, ErrorReporter& reporter)
{
    return CheckRules(hunk, reporter, nullptr);
}

CheckOutcome RunErrorCheck(Document& document, ErrorReporter& reporter, WindowHost* host)
{
    if (!document.root)
        return CheckOutcome::NoFile;
    return Validate(*document.root, reporter, host) ? CheckOutcome::NoErrors : CheckOutcome::Errors;
}

std::string_view OutcomeMessage(CheckOutcome outcome)
{
    switch (outcome) {
    case CheckOutcome::NoFile:
        return "No file has been loaded.";
    case CheckOutcome::NoErrors:
        return "No errors were detected in this file.";
    case CheckOutcome::Errors:
        return "Errors were detected in this file.  Please correct them before compiling or "
               "submitting this file for editing.";
    }
    return {};
}

} // namespace zov
