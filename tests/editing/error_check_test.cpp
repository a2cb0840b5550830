/*
 * Runs the error check with a reporter that records each finding and gives a preset answer, to
 * show which rules are reported, in what order, and what the answer does to windows and document.
 */
#include "editing/error_check.h"
#include "fakes/fake_windows.h"
#include "model/document.h"
#include "model/hunks.h"
#include "source/source_reader.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

class Recorder : public ErrorReporter
{
public:
    Answer Report(Hunk& hunk, Rule rule) override
    {
        // An untitled hunk gives an entry that starts with the colon, such as ": NoTitle".
        seen.push_back(hunk.title + ": " + std::string(RuleName(rule)));
        return answer;
    }
    Answer answer = Answer::Later;
    std::vector<std::string> seen;
};

TEST(ErrorCheck, NoDocumentMeansNoFile)
{
    Document document;
    Recorder recorder;
    EXPECT_EQ(RunErrorCheck(document, recorder, nullptr), CheckOutcome::NoFile);
    EXPECT_EQ(OutcomeMessage(CheckOutcome::NoFile), "No file has been loaded.");
    EXPECT_TRUE(recorder.seen.empty());
}

TEST(ErrorCheck, ShowItOpensTheHunksWindowAndNothingElseChanges)
{
    Document document;
    // The comment breaks two rules, an empty title and a control character in its text; the
    // untitled blank is reported for neither.
    LineReader lines("[SUBJ] R\n  [COMM] \n    `\x01\n  [BLAN] \n");
    ReadDocument(document, lines);
    // Cleared here so that a set flag afterwards can only come from the check.
    document.modified = false;
    test::FakeHost host{document};
    Recorder recorder;
    recorder.answer = ErrorReporter::Answer::ShowIt;
    EXPECT_EQ(RunErrorCheck(document, recorder, &host), CheckOutcome::Errors);
    // two rules of the comment: its window opens at the first and comes forward at the second
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{": NoTitle", ": TextNotAscii"}));
    EXPECT_EQ(host.log, (std::vector<std::string>{"create ", "show "}));
    EXPECT_FALSE(document.modified);
    EXPECT_EQ(document.root->members().size(), 2u);
}

} // namespace
} // namespace zov
