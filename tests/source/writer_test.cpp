/*
 * Writes outlines, built by hand or read from text, and compares the lines with the expected ones,
 * CRLF included. Several tests then read the result back and compare dumps, because text that
 * looks right may still mean something else to the reader. A document built by hand starts with
 * ReplaceRoot, as its members hang below that root. A link holds a pointer to its target, and the
 * path lines are worked out at each writing, so a test can move hunks about and write again to see
 * the path follow.
 */
#include "outline_dump.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

using test::Crlf;
using test::Dump;
using test::Read;
using test::Write;

TEST(Writer, EveryKindsPayload)
{
    Document document;
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    auto& root = static_cast<SubjectHunk&>(*document.root);
    root.title = "R";
    // The hunk moves into the root, and the reference returned lets the caller go on filling it
    // there.
    auto add = [&](HunkKind kind, const char* title) -> Hunk& {
        auto hunk = MakeHunk(kind);
        hunk->title = title;
        return root.AppendMember(std::move(hunk));
    };
    add(HunkKind::Comment, "empty comment");
    // An empty file name still takes its payload line, written as the bare indent of four blanks;
    // the comment above has no text and writes no line at all.
    add(HunkKind::Gifa, "no file yet");
    add(HunkKind::Overlay, "new overlay");
    auto& text = static_cast<TextHunk&>(add(HunkKind::Text, "t"));
    text.monospaced = 1;
    // The backquote in front of a text line keeps this one from reading back as a comment and the
    // empty one below from getting lost.
    text.AppendText(";looks like a comment");
    text.AppendText("");
    auto& blank = add(HunkKind::Blank, "-");
    blank.startsHint = true;
    // Three zeros and a -1 still make a hot spot worth writing, while the hunks above, whose hot
    // spot was left alone, write none.
    blank.hotSpot = {0, 0, 0, -1};
    add(HunkKind::Link, "no target");

    EXPECT_EQ(Write(document), Crlf("[SUBJ] R\n"
                                    "  [COMM] empty comment\n"
                                    "  [GIFA] no file yet\n"
                                    "    \n"
                                    "  [OVER] new overlay\n"
                                    "    0 0\n"
                                    "    C:\\ZOV\\TUT64.PNG\n"
                                    "  [TEXT] t\n"
                                    "    1 0\n"
                                    "    `;looks like a comment\n"
                                    "    `\n"
                                    "  >> [BLAN] - [(0, 0), (0, -1)]\n"
                                    "  [LINK] no target\n"
                                    "[INFO] -\n"));
}

TEST(Writer, ValuesThatWouldReadBackOtherwiseAreEscaped)
{
    struct Case
    {
        const char* name;
        std::string input;
        std::string output;
    };
    // In a path the root's title stands on a line of its own, so ";R" needs a backquote there,
    // while behind "[SUBJ] " it needs none. In "``quoted.wav" the first backquote is the escape
    // and the second belongs to the name. A title ending in "[(1, 2), (3, 4)]" must be followed by
    // the hunk's own hot spot, even one of zeros, or the reader would take the title's end for it.
    const Case cases[] = {
        {"file names beginning with a blank or a backquote",
         "[SUBJ] R\n  [GIFA] g\n    `  spaced.gif\n  [SOUN] s\n    ``quoted.wav\n",
         "[SUBJ] R\n  [GIFA] g\n    `  spaced.gif\n  [SOUN] s\n    ``quoted.wav\n[INFO] -\n"},
        {"a root title that is empty, or begins with a blank, a backquote or a semicolon",
         "[SUBJ] ;R\n  [LINK] l\n    `;R\n", "[SUBJ] ;R\n  [LINK] l\n    `;R\n[INFO] -\n"},
        {"an empty root title", "[SUBJ] \n  [LINK] l\n    `\n",
         "[SUBJ] \n  [LINK] l\n    `\n[INFO] -\n"},
        {"a title that ends like a hot spot gets the hunk's own",
         "[SUBJ] R\n  [COMM] Map [(1, 2), (3, 4)] [(0, 0), (0, 0)]\n",
         "[SUBJ] R\n  [COMM] Map [(1, 2), (3, 4)] [(0, 0), (0, 0)]\n[INFO] -\n"},
        {"a hint's text lines that look like headers or comments",
         "[HINT] h\n  `[COMM] x\n  `;y\n  `>> [SUBJ] z\n",
         "[HINT] h\n  `[COMM] x\n  `;y\n  `>> [SUBJ] z\n[INFO] -\n"},
        {"the long name of a kind comes back as its code", "[credit] c\n", "[CRED] c\n[INFO] -\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = Read(c.input);
        const std::string written = Write(*document);
        EXPECT_EQ(written, Crlf(c.output));
        // Equal text is not enough: reading it again must give the same outline as the input did.
        EXPECT_EQ(Dump(*Read(written)), Dump(*document));
    }
}

// The writer fills a buffer of its own: lines longer than it, the widest hot spots and numbers,
// and lines that end right where a buffer would be full, all come out whole.
TEST(Writer, LongLinesAndWideNumbersComeOutWhole)
{
    Document document;
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    Hunk& root = *document.root;
    root.title = std::string(200000, 't');
    std::string expected = "[SUBJ] " + root.title + "\n";
    auto& overlay = static_cast<OverlayHunk&>(root.AppendMember(MakeHunk(HunkKind::Overlay)));
    overlay.title = "o";
    // The least 16-bit value, and with six characters the longest such a number gets in decimal.
    overlay.hotSpot = {-32768, -32768, -32768, -32768};
    overlay.targetX = overlay.targetY = -32768;
    expected += "  [OVER] o [(-32768, -32768), (-32768, -32768)]\n    -32768 -32768\n"
                "    C:\\ZOV\\TUT64.PNG\n";
    Hunk& comment = root.AppendMember(MakeHunk(HunkKind::Comment));
    comment.title = "c";
    expected += "  [COMM] c\n";
    // Lines of every length around the buffer's size, one after the other.
    for (std::size_t length = 65500; length < 65560; ++length) {
        // The letter changes with the length, so a piece lost or doubled between neighbouring
        // lines shows up.
        const std::string line(length, static_cast<char>('a' + length % 26));
        comment.AppendText(line);
        expected += "    `" + line + "\n";
    }
    expected += "[INFO] -\n";
    EXPECT_EQ(Write(document), Crlf(expected));
}

TEST(Writer, LinkPathsFollowTheTargetAndCountTextLines)
{
    // Positions count from 0 among all members. h comes after A and B, hence "2 h"; inside h the
    // two text lines take 0 and 1, hence "2 c".
    auto document = Read("[SUBJ] R\n  [SUBJ] A\n  [SUBJ] B\n  [HINT] h\n    `one\n    `two\n"
                         "    [COMM] c\n  [LINK] to c\n    R\n    2 h\n    2 c\n");
    auto& root = static_cast<SubjectHunk&>(*document->root);
    EXPECT_TRUE(Write(*document).find(Crlf("    R\n    2 h\n    2 c\n")) != std::string::npos);

    // Move B's position: put a subject in front of it; the path follows at the next save.
    auto* link = hunk_cast<LinkHunk>(root.members()[3].hunk());
    link->target = root.members()[1].hunk(); // B
    // B moves from position 1 to 2, while the link's pointer to it stays as it was.
    root.InsertMember(0, std::make_unique<SubjectHunk>());
    EXPECT_TRUE(Write(*document).find(Crlf("  [LINK] to c\n    R\n    2 B\n")) !=
                std::string::npos);

    // A target taken out of the outline writes no path.
    std::unique_ptr<Hunk> b = root.ReleaseMember(2);
    // The link still points to B, which is alive in b but no longer below the root, so the header
    // is followed directly by the info line.
    EXPECT_TRUE(Write(*document).ends_with(Crlf("  [LINK] to c\n[INFO] -\n")));
    // The document takes B over; otherwise it would die with b and leave the link's target
    // dangling.
    document->KeepDetached(std::move(b));
}

TEST(Writer, LinksAmongManySiblings)
{
    Document document;
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    Hunk& root = *document.root;
    root.title = "R";
    constexpr int kCount = 2000;
    for (int i = 0; i < kCount; ++i)
        root.AppendMember(std::make_unique<LinkHunk>()).title = "l";
    // A second loop, because the targets must exist first. Link i points to member 1999 - i, so
    // the first link gets "1999 l". Finding each position by a walk from the front would take
    // about two million steps in all.
    for (int i = 0; i < kCount; ++i)
        hunk_cast<LinkHunk>(root.members()[static_cast<std::size_t>(i)].hunk())->target =
            root.members()[static_cast<std::size_t>(kCount - 1 - i)].hunk();
    const std::string written = Write(document);
    EXPECT_TRUE(written.find(Crlf("[LINK] l\n    R\n    1999 l\n")) != std::string::npos);
    EXPECT_EQ(Dump(*Read(written)), Dump(document));
}

// From level 20 on a hint embeds the hunk of the next level into itself, so a file can nest
// as deep as it has lines. Writing, reading and destroying such an outline take no recursion.
TEST(Writer, AnOutlineNestedFiveThousandLevelsDeep)
{
    constexpr std::size_t kDepth = 5000;
    auto document = std::make_unique<Document>();
    document->ReplaceRoot(std::make_unique<SubjectHunk>());
    Hunk* at = document->root.get();
    at->title = "R";
    for (std::size_t level = 1; level <= kDepth; ++level) {
        at = &at->AppendMember(std::make_unique<HintHunk>());
        at->title = "h";
    }
    at->AppendText("bottom");

    const std::string written = Write(*document);
    std::size_t lines = 0;
    // The condition finds the line's end and the step moves behind it, so lines is the number of
    // the current line, counted from 0.
    for (std::size_t start = 0, end; (end = written.find('\n', start)) != std::string::npos;
         start = end + 1, ++lines) {
        // Each line two blanks deeper than the one before, down to the text line.
        if (lines <= kDepth + 1) {
            ASSERT_EQ(written.find_first_not_of(' ', start) - start, 2 * lines) << lines;
        }
    }
    EXPECT_EQ(lines, kDepth + 3); // the root, the hints, the text line, the info header
    EXPECT_TRUE(written.ends_with(std::string(2 * (kDepth + 1), ' ') + "`bottom\r\n[INFO] -\r\n"));

    auto back = Read(written);
    std::size_t depth = 0;
    // Goes down by the first member and stops at the innermost hint, whose first member is the
    // text line and holds no hunk.
    for (const Hunk* hunk = back->root.get(); !hunk->members().empty() && hunk->members()[0].hunk();
         hunk = hunk->members()[0].hunk())
        ++depth;
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(Write(*back), written);
}

} // namespace
} // namespace zov
