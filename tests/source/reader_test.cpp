/*
 * Pins down how source text becomes an outline and how odd or damaged input is absorbed. The table
 * tests pass ReadCase lists to ExpectOutlines, which parses each input, dumps the tree and
 * compares it with the expected text, so a single string checks kinds, nesting, titles and
 * payloads together. The other tests read from files, look at line numbers and info fields, or
 * insert into an existing document. A document read into more than once shows what survives from
 * the earlier state.
 */
#include "outline_dump.h"
#include "source/source_error.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

using test::Dump;
using test::Read;
using test::Write;

struct ReadCase
{
    const char* name;
    std::string input;
    std::string outline; // as Dump shows it
};

void ExpectOutlines(const std::vector<ReadCase>& cases)
{
    // EXPECT_EQ lets the loop go on after a mismatch, and the trace tells which case failed.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Dump(*Read(c.input)), c.outline);
    }
}

// Two leading blanks make one level, and the dump shows the depth in the tree, not the level in
// the input. A header at level 2 straight under the root is therefore printed at depth 1, and its
// level 3 comment at depth 2.
TEST(Reader, HeadersAndNesting)
{
    // In the odd-blank case three blanks are one pair plus a blank that starts the content. The
    // line then does not begin with a bracket, and since a subject keeps no text it drops out of
    // the outline.
    ExpectOutlines({
        {"codes in any letter case, long names too",
         "[SUBJ] R\n  [subject] A\n  [Subj] B\n  [hyperpng] P\n    pic.png\n  [credit] C\n",
         "SUBJ 'R'\n  SUBJ 'A'\n  SUBJ 'B'\n  HYPE 'P' {pic.png}\n  CRED 'C'\n"},
        {"unknown codes and the version code create nothing",
         "[SUBJ] R\n  [VERS] v\n    `line\n  [XYZW] x\n  [] y\n  [COMM] c\n",
         "SUBJ 'R'\n  COMM 'c'\n"},
        {"the last header of a file after a payload is read too",
         "[SUBJ] R\n  [SUBJ] A\n    [COMM] c\n      `t\n    [SUBJ] empty",
         "SUBJ 'R'\n  SUBJ 'A'\n    COMM 'c'\n      |t\n    SUBJ 'empty'\n"},
        {"a level-0 comment that starts a hint", ">> [COMM] x\n", ">> COMM 'x'\n"},
        {"the last level-0 hunk of the file is the root",
         "[SUBJ] first\n  [COMM] gone\n[SUBJ] second\n  [COMM] kept\n",
         "SUBJ 'second'\n  COMM 'kept'\n"},
        {"a skipped level goes to the root",
         "[SUBJ] R\n    [SUBJ] deep\n      [COMM] c\n  [COMM] d\n",
         "SUBJ 'R'\n  SUBJ 'deep'\n    COMM 'c'\n  COMM 'd'\n"},
        {"indented first headers go into the initial root", "  [COMM] a\n  [COMM] b\n",
         "SUBJ ''\n  COMM 'a'\n  COMM 'b'\n"},
        {"an odd blank belongs to the content, so that line is no header",
         "[SUBJ] R\n   [COMM] stray\n  [COMM] c\n", "SUBJ 'R'\n  COMM 'c'\n"},
        {"so it does after many pairs",
         "[SUBJ] R\n  [SUBJ] A\n    [SUBJ] B\n      [SUBJ] C\n         [COMM] stray\n"
         "        [COMM] c\n",
         "SUBJ 'R'\n  SUBJ 'A'\n    SUBJ 'B'\n      SUBJ 'C'\n        COMM 'c'\n"},
        {"no file content at all", "", "SUBJ ''\n"},
        {"a UTF-8 byte-order mark before the first header", "\xEF\xBB\xBF[SUBJ] R\n  [COMM] c\n",
         "SUBJ 'R'\n  COMM 'c'\n"},
        {"such bytes anywhere else are text", "[HINT] h\n  \xEF\xBB\xBF[COMM] c\n",
         "HINT 'h'\n  |\xEF\xBB\xBF[COMM] c\n"},
    });
}

// The title starts two characters after the closing bracket, normally past the bracket and its
// blank. In "[COMM]xyz" that skips the x and leaves "yz"; with no closing bracket the count runs
// as if it stood at the first character, so "[COMMent" leaves "OMMent".
TEST(Reader, Titles)
{
    const std::string longTitle(300, 't');
    // In the two-suffix case the last one is taken off as a hot spot of zeros, which the dump does
    // not print, and the earlier one stays in the title as plain text.
    ExpectOutlines({
        {"hot spot", "[COMM] Start [(1, 2), (3, 4)]\n", "COMM 'Start' (1,2,3,4)\n"},
        {"hot spot with other blanks", "[COMM] S [(-1,2) , ( 3,4 )]\n", "COMM 'S' (-1,2,3,4)\n"},
        {"brackets that are no hot spot", "[COMM] Chapter [1]\n", "COMM 'Chapter [1]'\n"},
        {"a looser shape is title", "[COMM] Chapter [(see map]\n", "COMM 'Chapter [(see map]'\n"},
        {"numbers beyond 16 bits are title", "[COMM] A [(1, 2), (3, 99999)]\n",
         "COMM 'A [(1, 2), (3, 99999)]'\n"},
        {"only the last suffix goes", "[COMM] M [(1, 2), (3, 4)] [(0, 0), (0, 0)]\n",
         "COMM 'M [(1, 2), (3, 4)]'\n"},
        {"no ]", "[COMMent\n", "COMM 'OMMent'\n"},
        {"] not followed by a blank loses a character", "[COMM]xyz\n", "COMM 'yz'\n"},
        {"blanks kept", "[COMM]   two  \n", "COMM '  two  '\n"},
        {"titles are read whole", "[COMM] " + longTitle + "\n", "COMM '" + longTitle + "'\n"},
    });
}

// Payload lines lose their level's blanks and one leading backquote. The backquote is what keeps
// an empty line, a line starting with a semicolon or one made of blanks, all of which would
// otherwise be skipped.
TEST(Reader, TextPayloads)
{
    // 99 characters with a blank at index 50. The stored pieces are the 50 characters before the
    // blank, ended by a backslash, and the 48 after it; the blank itself is dropped because the
    // backslash stands for it.
    std::string hundred(99, 'a');
    hundred[50] = ' ';
    // Among the blank-only lines, 16 blanks are eight whole pairs and vanish, while 17 leave one
    // blank over, which becomes a text line. The flags line of a text hunk is used up even when it
    // holds no digits, so its "x" does not turn up as text.
    ExpectOutlines({
        {"comment and blank lines inside a payload", "[COMM] c\n  `a\n; note\n\n  `b\n",
         "COMM 'c'\n  |a\n  |b\n"},
        {"deeper lines are text, with the blanks after the backquote",
         "[COMM] c\n    `  word\n      plain\n", "COMM 'c'\n  |  word\n  |plain\n"},
        {"a header line in a comment is text", "[COMM] c\n  [SUBJ] x\n", "COMM 'c'\n  |[SUBJ] x\n"},
        {"escaped lines are always text", "[COMM] c\n  `\n  `;x\n  `  \n",
         "COMM 'c'\n  |\n  |;x\n  |  \n"},
        {"a line of blanks is skipped, but for an odd one",
         "[COMM] c\n" + std::string(16, ' ') + "\n" + std::string(17, ' ') + "\n",
         "COMM 'c'\n  | \n"},
        {"a long line is stored in pieces", "[COMM] c\n  `" + hundred + "\n",
         "COMM 'c'\n  |" + hundred.substr(0, 50) + "\\\n  |" + hundred.substr(51) + "\n"},
        {"a lower level ends the payload", "[SUBJ] R\n  [COMM] c\n    `a\n  [COMM] d\n",
         "SUBJ 'R'\n  COMM 'c'\n    |a\n  COMM 'd'\n"},
        {"text hunk flags and lines", "[TEXT] t\n  1 0\n  `x\n", "TEXT 't' {1 0}\n  |x\n"},
        {"text hunk flags that are no digits", "[TEXT] t\n  x\n", "TEXT 't' {0 0}\n"},
        {"info anywhere replaces the key lines; its title does nothing",
         "[SUBJ] R\n  [INFO] title [(1, 2), (3, 4)]\n    `author=A\n[INFO] -\n  `author=B\n",
         "SUBJ 'R'\nINFO '-'\n  |author=B\n"},
    });
}

// A hint is dumped as NEST once it holds a child hunk and as HINT while it has only text. Members
// keep their source order, so text lines and embedded hunks may alternate. A backquote before a
// header or a ">>" makes the whole line text.
TEST(Reader, HintsAndPictures)
{
    ExpectOutlines({
        {"embedded hunks among the text lines",
         "[HINT] h\n  `>> one\n  >> [GIFA] g\n    pic.gif\n  [COMM] c\n    `in c\n  `>> two\n",
         "NEST 'h'\n  |>> one\n  >> GIFA 'g' {pic.gif}\n  COMM 'c'\n    |in c\n  |>> two\n"},
        {"an escaped header in a hint is text", "[HINT] h\n  `[COMM] x\n  `>> [COMM] y\n",
         "HINT 'h'\n  |[COMM] x\n  |>> [COMM] y\n"},
        {"a subject inside a hint takes the deeper headers",
         "[HINT] h\n  [SUBJ] s\n    [COMM] c\n  `after\n",
         "NEST 'h'\n  SUBJ 's'\n    COMM 'c'\n  |after\n"},
        {"a picture's file line, text lines and children",
         "[HYPE] p\n  C:\\A.PNG\n  `note\n  [COMM] spot [(10, 20), (110, 70)]\n",
         "HYPE 'p' {C:\\A.PNG}\n  |note\n  COMM 'spot' (10,20,110,70)\n"},
    });
}

// These kinds take the lines after their header by position, before the rules for comments and
// levels apply. A line that cannot be parsed is still used up, or the file name of an overlay
// would be taken for its numbers.
TEST(Reader, FixedPlaceLines)
{
    // The two overlay failures differ: "x 7" gives 0 0, since the second number is not reached
    // past the x, while "70000 5" gives 0 5, since only the number out of range is lost.
    ExpectOutlines({
        {"the line after a GIFa header is its file, whatever it holds",
         "[SUBJ] R\n  [GIFA] a\n;not a comment\n  [GIFA] b\n        deep\n",
         "SUBJ 'R'\n  GIFA 'a' {;not a comment}\n  GIFA 'b' {deep}\n"},
        {"escaped file names", "[GIFA] g\n  `  two blanks\n", "GIFA 'g' {  two blanks}\n"},
        {"sound file", "[SOUN] s\n  C:\\CREAK.WAV\n", "SOUN 's' {C:\\CREAK.WAV}\n"},
        {"file missing at the end of the file", "[GIFA] g", "GIFA 'g' {}\n"},
        {"overlay", "[OVER] o\n  12 -30\n  flag.png\n", "OVER 'o' {12 -30 flag.png}\n"},
        {"overlay numbers that cannot be read are 0",
         "[SUBJ] R\n  [OVER] o\n    x 7\n    flag.png\n  [COMM] next\n",
         "SUBJ 'R'\n  OVER 'o' {0 0 flag.png}\n  COMM 'next'\n"},
        {"overlay numbers out of range are 0", "[OVER] o\n  70000 5 rest\n  f\n",
         "OVER 'o' {0 5 f}\n"},
    });
}

// The first path line stands for the root, and each further line gives a position among the
// members of the hunk reached so far. The title after the number is only for human readers.
TEST(Reader, LinkPaths)
{
    // Positions count from 0. Under R, c is 0 and h is 1; inside h the two text lines take 0 and
    // 1, which puts g at 2. The path "1 anything", "2 g" thus ends at g.
    const std::string outline = "[SUBJ] R\n  [COMM] c\n  [HINT] h\n    `one\n    `two\n"
                                "    [GIFA] g\n      x.gif\n";
    // What the shared outline dumps to; each case that uses it appends its link to both strings.
    // The hint shows as NEST because it contains g.
    const std::string tree = "SUBJ 'R'\n  COMM 'c'\n  NEST 'h'\n    |one\n    |two\n"
                             "    GIFA 'g' {x.gif}\n";
    // A path that fails at a step gives no target at all, not the last hunk reached. A path
    // without lines still means the root, and the word "one" counts as position 0, which is c.
    ExpectOutlines({
        {"positions count text lines too; titles are not compared",
         outline + "  [LINK] l\n    R\n    1 anything\n    2 g\n",
         tree + "  LINK 'l' -> 'R' 'h' 'g'\n"},
        {"a link to the root", outline + "  [LINK] l\n    R\n", tree + "  LINK 'l' -> 'R'\n"},
        {"no path lines: the root", outline + "  [LINK] l\n  [COMM] d\n",
         tree + "  LINK 'l' -> 'R'\n  COMM 'd'\n"},
        {"a path line of another level ends the path", outline + "  [LINK] l\n    R\n      1 h\n",
         tree + "  LINK 'l' -> 'R'\n"},
        {"a position past the members leads nowhere", outline + "  [LINK] l\n    R\n    9 x\n",
         tree + "  LINK 'l' -> none\n"},
        {"a position of a text line leads nowhere",
         outline + "  [LINK] l\n    R\n    1 h\n    0 one\n", tree + "  LINK 'l' -> none\n"},
        {"negative and huge positions lead nowhere",
         outline + "  [LINK] l\n    R\n    -1 x\n  [LINK] m\n    R\n    99999999999999999999 x\n",
         tree + "  LINK 'l' -> none\n  LINK 'm' -> none\n"},
        {"a text that is no number counts as 0", outline + "  [LINK] l\n    R\n    one c\n",
         tree + "  LINK 'l' -> 'R' 'c'\n"},
        {"paths resolve after the whole file is read",
         "[SUBJ] R\n  [LINK] forward\n    R\n    1 later\n  [COMM] later\n",
         "SUBJ 'R'\n  LINK 'forward' -> 'R' 'later'\n  COMM 'later'\n"},
        {"an escaped root line", "[SUBJ] \n  [LINK] l\n    `\n    0 l\n",
         "SUBJ ''\n  LINK 'l' -> '' 'l'\n"},
    });
}

// Level 20 is the deepest one with a place of its own. Headers from s21 on become siblings of s20
// under s19, in source order, instead of being dropped.
TEST(Reader, LevelsDeeperThanTwentyLoseNothing)
{
    std::string input;
    std::string expected;
    for (std::size_t level = 0; level < 25; ++level) {
        input += std::string(2 * level, ' ') + "[SUBJ] s" + std::to_string(level) + "\n";
        // beyond level 20 the hunks go to the parent of level 20
        expected += std::string(2 * std::min<std::size_t>(level, 20), ' ') + "SUBJ 's" +
                    std::to_string(level) + "'\n";
    }
    // 60 blanks are level 30, which lands at depth 20, or 40 blanks in the dump. The hint's
    // contents at level 31 still go into the hint, and the text at level 32 into the comment
    // inside it.
    input += std::string(60, ' ') + "[HINT] deep hint\n" + std::string(62, ' ') + "`text\n" +
             std::string(62, ' ') + "[COMM] inside\n" + std::string(64, ' ') + "`more\n";
    expected += std::string(40, ' ') + "NEST 'deep hint'\n" + std::string(42, ' ') + "|text\n" +
                std::string(42, ' ') + "COMM 'inside'\n" + std::string(44, ' ') + "|more\n";
    // the hint at level 30 sits under the parent of level 20, its contents inside it
    EXPECT_EQ(Dump(*Read(input)), expected);
}

TEST(Reader, LineEndsAndLineNumbers)
{
    const auto lf = Read("[SUBJ] R\n  [COMM] c\n    `a\n\n  [COMM] d\n");
    const auto crlf = Read("[SUBJ] R\r\n  [COMM] c\r\n    `a\r\n\r\n  [COMM] d\r\n");
    EXPECT_EQ(Dump(*lf), Dump(*crlf));
    EXPECT_EQ(Dump(*crlf), "SUBJ 'R'\n  COMM 'c'\n    |a\n  COMM 'd'\n");
    EXPECT_EQ(crlf->root->sourceLine, 1u);
    EXPECT_EQ(crlf->root->members()[0].hunk()->sourceLine, 2u);
    EXPECT_EQ(crlf->root->members()[1].hunk()->sourceLine, 5u);
    // a CR that is not part of a line end stays
    EXPECT_EQ(Read("[COMM] a\rb\r\r\n")->root->title, "a\rb\r");
}

// A document file is read piece by piece and only its text kept: lines that straddle the pieces,
// a line longer than a piece and pieces cut from long lines all come out as from the text read
// at once, and stay whole after the pieces are gone.
TEST(Reader, AFileReadPieceByPieceGivesTheSameOutline)
{
    test::TestFolder folder("zov-reader");
    std::string text = "[SUBJ] Root\r\n";
    // The filler runs from 0 to 199 characters, so line lengths vary and the borders between
    // pieces fall at many different places within a line.
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        text += "  [HINT] Hint " + n + " [(1, 2), (3, " + n + ")]\r\n    `>> " +
                std::string(static_cast<std::size_t>(i % 200), static_cast<char>('a' + i % 26)) +
                " and " + n + "\r\n    [COMM] Inside " + n + "\r\n      `" + n + "\r\n";
        // Four blanks are level 2, so this line leaves the comment just written and becomes text
        // of the hint around it.
        if (i == 1500)
            text += "    `" + std::string(100000, 'w') + " end\r\n";
    }
    text += "[INFO] -\r\n  `author=Me\r\n";
    const auto path = test::Put(folder / "big.95a", text);

    Document fromFile;
    ReadDocumentFile(fromFile, path.string());
    EXPECT_EQ(Dump(fromFile), Dump(*Read(text)));
    // Writing the document again checks that the stored text can still be fetched in full after
    // the read has ended.
    EXPECT_EQ(Write(fromFile), Write(*Read(text)));
}

// What cannot be opened leaves the outline as it was and says why.
TEST(Reader, AFileThatCannotBeReadChangesNothing)
{
    test::TestFolder folder("zov-reader");
    Document document;
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    document.root->title = "kept";
    // The % in each message stands for the path, which is known only once the test folder exists.
    for (const auto& [path, message] : {
             std::pair{folder / "missing.95a", "cannot open '%': No such file or directory"},
             std::pair{folder.path(), "cannot read '%': it is a directory"},
         }) {
        std::string expected = message;
        expected.replace(expected.find('%'), 1, path.string());
        try {
            ReadDocumentFile(document, path.string());
            ADD_FAILURE() << "read " << path;
        } catch (const SourceError& error) {
            EXPECT_EQ(std::string(error.what()), expected);
        }
        EXPECT_EQ(document.root->title, "kept");
    }
    // A file that fails once it is being read (this process's memory, from address 0) leaves no
    // half-read outline that could be saved for the whole.
    try {
        ReadDocumentFile(document, "/proc/self/mem");
        ADD_FAILURE() << "read /proc/self/mem";
    } catch (const SourceError& error) {
        EXPECT_EQ(std::string(error.what()), "cannot read '/proc/self/mem': Input/output error");
    }
    // Unlike the two refusals above, this failure comes after the old outline was let go, so a
    // caller that catches the error must cope with a null root.
    EXPECT_EQ(document.root, nullptr);
}

TEST(Reader, InfoFieldsAreDerivedAfterEveryRead)
{
    Document document;
    document.infoHunk->author = "Earlier";
    LineReader lines("[SUBJ] R\n[INFO] -\n  `publisher=P\n  `copyright=part one\\\n"
                     "  `copyright=part two\n");
    ReadDocument(document, lines);
    const InfoHunk& info = *document.infoHunk;
    EXPECT_EQ(info.author, "Earlier");
    EXPECT_EQ(info.publisher, "P");
    // A backslash at the end of an info line joins it to the next one with a single blank.
    EXPECT_EQ(info.copyright, "part one part two");
    EXPECT_EQ(info.notice, "");

    // The info hunk outlives the outline whose file it came from: a new outline (New) gives back
    // the text of the old one's lines, never the info hunk's.
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    // This source has no info header, so the info lines of the first read stay and are written
    // after the new outline.
    LineReader again("[SUBJ] Other\n  [COMM] c\n    `a line of the new outline's own\n");
    ReadDocument(document, again);
    EXPECT_EQ(test::Write(document),
              test::Crlf("[SUBJ] Other\n  [COMM] c\n    `a line of the new "
                         "outline's own\n[INFO] -\n  `publisher=P\n"
                         "  `copyright=part one\\\n  `copyright=part two\n"));
}

TEST(Reader, InsertAppendsToTheTargetAndResolvesFromTheRoot)
{
    auto document = Read("[SUBJ] R\n  [SUBJ] A\n  [SUBJ] B\n");
    // The cast holds because member 1 of the root is the subject B.
    auto* b = static_cast<SubjectHunk*>(document->root->members()[1].hunk());
    // Level 0 here means a child of B. The comment at level 2 has no parent at level 1 and falls
    // back to B, not to the document's root. The link's path does start at the document's root,
    // where position 0 is A.
    LineReader lines("[COMM] pasted\n  `text\n[LINK] l\n  R\n  0 A\n    [COMM] skipped level\n");
    ReadInsert(*document, *b, lines);
    EXPECT_EQ(Dump(*document), "SUBJ 'R'\n  SUBJ 'A'\n  SUBJ 'B'\n    COMM 'pasted'\n      |text\n"
                               "    LINK 'l' -> 'R' 'A'\n    COMM 'skipped level'\n");
}

} // namespace
} // namespace zov
