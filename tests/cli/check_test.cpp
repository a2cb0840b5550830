/*
 * Tests RunCheck from the outside: an input goes into a temporary file, and the exit status and
 * the whole output are compared. The status is 0 when nothing is found, 1 with findings and 2 when
 * the file cannot be opened or the arguments are wrong. A table covers the rules for single hunks,
 * each input run with and without --all; the link rules use prepared data files, and the last test
 * covers the failures that come before any checking.
 */
#include "app/zovsrc/commands.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zov::cli {
namespace {

namespace fs = std::filesystem;

// The messages are compared character by character, so the two spaces between sentences belong to
// what is expected. They have no newline of their own; the cases add it.
const std::string kEmpty = "This hunk is empty.  Place additional data in this hunk or delete it.";
const std::string kTooLong = "The title of this hunk exceeds 78 characters in length.  Please use "
                             "the rename function to shorten the title.";
const std::string kNoTitle =
    "This hunk has no title.  Please use the rename function to assign one to it.";
const std::string kTitleChars = "This hunk's title contains non-ASCII text.  Do not use control "
                                "characters or foreign accent marks in the title.";
const std::string kTenLines = "When word-wrapped, the text in this hunk exceeds ten 78-character "
                              "lines.  Please delete some of the text or split it into two "
                              "separate hunks.";
const std::string kTextChars = "This hunk contains non-ASCII text.  Do not use control characters "
                               "or foreign accent marks in the hunk text.";
// Unlike the messages above, the two closing lines include their newline.
const std::string kPassed = "No errors were detected in this file.\n";
const std::string kFailed = "Errors were detected in this file.  Please correct them before "
                            "compiling or submitting this file for editing.\n";

// Makes the body of a hunk one level below the root: four spaces and a backtick open each line.
// Lines(1) is enough to keep a hunk from being reported as empty when a case is about its title.
std::string Lines(int count, const std::string& text = "line")
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "    `" + text + "\n";
    return lines;
}

struct CheckCase
{
    const char* name;
    std::string input;
    std::string findings;    // what "check" prints before the final line; F stands for the file
    // Empty means the same as `findings`, so a case cannot express that --all finds nothing where
    // the plain check finds something.
    std::string allFindings; // what "check --all" prints, when it differs
};

class Check : public ::testing::Test
{
protected:
    // Runs check (or check --all) on the input and gives status and output, F for the file.
    std::pair<int, std::string> Run(const std::string& input, bool all)
    {
        // The name comes from the running test, so tests run side by side do not share a file;
        // runs within one test follow each other and reuse it.
        const fs::path file =
            fs::temp_directory_path() /
            ("zov-check-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".95a");
        // Binary mode keeps line ends and bytes such as \xe9 as given. The unnamed stream closes
        // at the end of the statement, so the file is complete before it is read.
        std::ofstream(file, std::ios::binary) << input;
        std::ostringstream out, err;
        Args args;
        if (all)
            args.push_back("--all");
        args.push_back(file.string());
        const int status = RunCheck(args, out, err);
        // Findings belong on the output stream; a run that can read its file writes nothing to the
        // error stream.
        EXPECT_EQ(err.str(), "");
        std::string text = out.str();
        // Every mention of the path is replaced, which lets the expected texts be fixed although
        // the temporary directory differs between machines.
        for (std::size_t at; (at = text.find(file.string())) != std::string::npos;)
            text.replace(at, file.string().size(), "F");
        fs::remove(file);
        return {status, text};
    }
};

TEST_F(Check, RulesAndTheirOrder)
{
    // The two sides of the title limit: 78 characters are the last length accepted, 79 the first
    // refused.
    const std::string title78(78, 't');
    const std::string title79(79, 't');
    // The number after F is the line of the hunk's header, counted from 1: with the root on 1, a
    // text hunk on 2, its flags on 3 and forty lines on 4 to 43, the credit stands on 44. The
    // plain check stops after the first failing hunk, not the first finding, so an untitled hunk
    // with eleven lines gives two. The string after \x7f is split because the "b" would otherwise
    // be read as part of the hex escape.
    const CheckCase cases[] = {
        {"a root without children", "[SUBJ] R\n", "F:1: SUBJ \"R\": " + kEmpty + "\n", ""},
        {"no level-0 header: the empty root from line 0", "",
         "F:0: SUBJ \"\": " + kEmpty + "\nF:0: SUBJ \"\": " + kNoTitle + "\n", ""},
        {"empty title and eleven lines: no title, then the line count",
         "[SUBJ] R\n  [COMM] \n" + Lines(11),
         "F:2: COMM \"\": " + kNoTitle + "\nF:2: COMM \"\": " + kTenLines + "\n", ""},
        {"ten lines pass", "[SUBJ] R\n  [COMM] c\n" + Lines(10), "", ""},
        {"78 characters pass, 79 do not",
         "[SUBJ] R\n  [COMM] " + title78 + "\n" + Lines(1) + "  [COMM] " + title79 + "\n" +
             Lines(1),
         "F:4: COMM \"" + title79 + "\": " + kTooLong + "\n", ""},
        {"character 127 passes, a tab does not",
         "[SUBJ] R\n  [COMM] a\x7f"
         "b\n" +
             Lines(1) + "  [COMM] a\tb\n" + Lines(1),
         "F:4: COMM \"a\tb\": " + kTitleChars + "\n", ""},
        {"A fails before B is looked at",
         "[SUBJ] R\n  [SUBJ] A\n  [SUBJ] " + title79 + "\n    [BLAN] -\n",
         "F:2: SUBJ \"A\": " + kEmpty + "\n",
         "F:2: SUBJ \"A\": " + kEmpty + "\nF:3: SUBJ \"" + title79 + "\": " + kTooLong + "\n"},
        {"a failing container hides its members; --all looks inside",
         "[SUBJ] R\n  [SUBJ] \n    [COMM] empty\n  [COMM] after\n",
         "F:2: SUBJ \"\": " + kNoTitle + "\n",
         "F:2: SUBJ \"\": " + kNoTitle + "\nF:3: COMM \"empty\": " + kEmpty +
             "\nF:4: COMM \"after\": " + kEmpty + "\n"},
        {"an empty picture passes, an empty hint does not",
         "[SUBJ] R\n  [HYPE] p\n    pic.png\n  [HINT] h\n", "F:4: HINT \"h\": " + kEmpty + "\n",
         ""},
        {"a hint reports its code at that moment; its text lines pass",
         "[SUBJ] R\n  [HINT] h\n    `>> caf\xe9\n    [TEXT] \n      0 0\n",
         "F:4: TEXT \"\": " + kEmpty + "\nF:4: TEXT \"\": " + kNoTitle + "\n", ""},
        {"the text rule once per hunk; text hunks have no line limit",
         "[SUBJ] R\n  [TEXT] t\n    0 1\n" + Lines(40) + "  [CRED] c\n    `\x01\n    `\x02\n",
         "F:44: CRED \"c\": " + kTextChars + "\n", ""},
        {"a text hunk with a tab", "[SUBJ] R\n  [TEXT] t\n    0 0\n    `a\tb\n",
         "F:2: TEXT \"t\": " + kTextChars + "\n", ""},
        {"placeholder kinds are never empty",
         "[SUBJ] R\n  [GIFA] g\n    \n  [SOUN] s\n    \n  [BLAN] -\n  [LINK] l\n    R\n  [OVER] "
         "o\n",
         "", ""},
        {"the info hunk is not checked", "[SUBJ] R\n  [BLAN] -\n[INFO] \n  `author=caf\xe9\n", "",
         ""},
    };
    for (const CheckCase& c : cases) {
        // Adds the case's name to a failure, as all cases share the same two expectations.
        SCOPED_TRACE(c.name);
        // Status and closing line both follow from whether findings are expected, so a case cannot
        // state them inconsistently.
        const bool clean = c.findings.empty();
        const std::string final = clean ? kPassed : kFailed;
        EXPECT_EQ(Run(c.input, false), std::make_pair(clean ? 0 : 1, c.findings + final));
        const std::string all = c.allFindings.empty() ? c.findings : c.allFindings;
        // The status is the same as without --all: looking further adds findings but does not turn
        // a pass into a failure in these cases.
        EXPECT_EQ(Run(c.input, true), std::make_pair(clean ? 0 : 1, all + final));
    }
}

TEST_F(Check, LinksThatLeadNowhereOrToOtherHunks)
{
    // The same file with one text line inserted by hand above the links' targets.
    const fs::path data = fs::path(ZOV_TEST_DATA_DIR) / "links";
    const std::string aimed = test::Slurp(data / "aimed.95a");
    const std::string inserted = test::Slurp(data / "line_inserted.95a");
    // The file before the insertion passes, so the findings below come from the inserted line
    // alone.
    EXPECT_EQ(Run(aimed, true), std::make_pair(0, kPassed));
    // One shifted link reaches no hunk and the other reaches a wrong one; the second message names
    // both the hunk meant and the hunk reached.
    EXPECT_EQ(Run(inserted, true),
              std::make_pair(1, "F:9: LINK \"See the mat\": the link leads nowhere.\n"
                                "F:13: LINK \"See the pot\": written to reach \"Quest / Where is "
                                "the key? / Pot\", reaches \"Quest / Where is the key? / Mat\".\n" +
                                    kFailed));
    // The check that stops at the first failing hunk knows no link rules.
    EXPECT_EQ(Run(inserted, false), std::make_pair(0, kPassed));
}

TEST_F(Check, UnreadableFilesAndBadArguments)
{
    std::ostringstream out, err;
    EXPECT_EQ(RunCheck({"/nonexistent/quest.95a"}, out, err), 2);
    EXPECT_EQ(out.str(), "");
    // The reason after the last colon is left out of the comparison, as its wording may depend on
    // the system.
    EXPECT_TRUE(err.str().starts_with("zovsrc: cannot open '/nonexistent/quest.95a': "));
    // No file at all, an unknown option before a file, and two files: each has to give 2. Only the
    // status is compared here, not the message.
    for (const Args& args : {Args{}, Args{"--every", "x"}, Args{"a", "b"}}) {
        std::ostringstream out2, err2;
        EXPECT_EQ(RunCheck(args, out2, err2), 2);
    }
}

} // namespace
} // namespace zov::cli
