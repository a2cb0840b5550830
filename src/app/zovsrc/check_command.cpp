/*
 * Checks one outline and prints a line for each finding, then the outcome. With --all the findings
 * come from ForEachFinding; otherwise Validate calls a PrintingReporter, which prints what it is
 * given and answers Later without asking anyone. Both ways end in the one flag that picks the
 * closing message and the exit status.
 */
#include "commands.h"
#include "load.h"

#include "editing/error_check.h"
#include "editing/problems.h"
#include "model/hunk.h"

namespace zov::cli {
namespace {

// One line per finding: FILE:LINE: KIND "TITLE": MESSAGE
void Print(const std::string& file, std::ostream& out, const Finding& finding)
{
    out << file << ':' << finding.hunk->sourceLine << ": " << FindingText(finding) << '\n';
}

class PrintingReporter : public ErrorReporter
{
public:
    PrintingReporter(const std::string& file, std::ostream& out) : file_(file), out_(out) {}

    Answer Report(Hunk& hunk, Rule rule) override
    {
        Print(file_, out_, {&hunk, rule});
        return Answer::Later;
    }

private:
    // References only: the reporter lives inside RunCheck, whose file name and stream outlast it.
    const std::string& file_;
    std::ostream& out_;
};

} // namespace

// zovsrc check [--all] FILE
int RunCheck(const Args& args, std::ostream& out, std::ostream& err)
{
    bool all = false;
    std::string file;
    // The size test lets a lone "-" through as a file name. An empty argument leaves `file` empty
    // and so counts as none.
    for (const std::string& arg : args) {
        if (arg == "--all")
            all = true;
        else if (arg.size() > 1 && arg.front() == '-')
            return Fail(err, "check: unknown option '" + arg + "'");
        else if (file.empty())
            file = arg;
        else
            return Fail(err, "check: only one FILE, '" + arg + "' is one too many");
    }
    if (file.empty())
        return Fail(err, "check: no FILE given");

    CommandDocument owned;
    Document& document = *owned;
    if (!LoadDocument(document, file, err, {.noteLinks = all}))
        return 2;
    bool passed = true;
    if (all) {
        // One finding is enough to clear the flag, and nothing sets it again.
        ForEachFinding(document, [&](const Finding& finding) {
            passed = false;
            Print(file, out, finding);
        });
    } else {
        PrintingReporter reporter(file, out);
        passed = Validate(*document.root, reporter, nullptr);
    }
    const CheckOutcome outcome = passed ? CheckOutcome::NoErrors : CheckOutcome::Errors;
    out << OutcomeMessage(outcome) << '\n';
    return passed ? 0 : 1;
}

} // namespace zov::cli
