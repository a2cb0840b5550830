#include "editing/error_check.h"

#include "model/document.h"
#include "model/text_ops.h"
#include "model/window_host.h"

namespace zov {
namespace {

// Which rules a kind adds to the four that every hunk is checked against.
struct KindRules
{
    bool lineCount; // TooManyLines
    bool lineChars; // TextNotAscii
    bool members;   // a container: its members are checked after it
};

KindRules RulesOf(HunkKind kind)
{
    switch (kind) {
    case HunkKind::Subject:
    case HunkKind::Hint:
    case HunkKind::HyperPng:
        return {false, false, true};
    case HunkKind::Comment:
    case HunkKind::Credit:
    case HunkKind::Version:
        return {true, true, false};
    case HunkKind::Text:
        return {false, true, false};
    default:
        return {false, false, false};
    }
}

// The hunk's own rules, all of them, in order; true when none is broken.
bool CheckOwnRules(Hunk& hunk, ErrorReporter& reporter, WindowHost* host)
{
    bool passed = true;
    auto broken = [&](Rule rule) {
        passed = false;
        if (reporter.Report(hunk, rule) == ErrorReporter::Answer::ShowIt && host)
            hunk.OpenWindow(*host);
    };
    if (hunk.members.empty() && hunk.KindName() != "hyperpng")
        broken(Rule::Empty);
    if (hunk.title.size() > 78)
        broken(Rule::TitleTooLong);
    if (hunk.title.empty())
        broken(Rule::NoTitle);
    if (!IsPlainAscii(hunk.title))
        broken(Rule::TitleNotAscii);
    const KindRules rules = RulesOf(hunk.kind());
    if (rules.lineCount && hunk.members.size() > 10)
        broken(Rule::TooManyLines);
    if (rules.lineChars) {
        for (const Member& member : hunk.members) {
            const TextLine* line = member.line();
            if (line && !IsPlainAscii(line->text)) {
                broken(Rule::TextNotAscii);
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
    }
    return {};
}

bool Validate(Hunk& hunk, ErrorReporter& reporter, WindowHost* host)
{
    if (!CheckOwnRules(hunk, reporter, host))
        return false;
    if (!RulesOf(hunk.kind()).members)
        return true;
    for (const Member& member : hunk.members) {
        if (Hunk* child = member.hunk(); child && !Validate(*child, reporter, host))
            return false;
    }
    return true;
}

bool ValidateAll(Hunk& hunk, ErrorReporter& reporter)
{
    bool passed = CheckOwnRules(hunk, reporter, nullptr);
    if (RulesOf(hunk.kind()).members) {
        for (const Member& member : hunk.members)
            if (Hunk* child = member.hunk())
                passed = ValidateAll(*child, reporter) && passed;
    }
    return passed;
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
