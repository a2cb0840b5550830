/*
 * Checks the helpers that wrap, copy, classify and parse the text of hunks. WrapPiece is run until
 * its input is used up, and the pieces are then tested for their lengths, for lost characters and
 * for staying whole when wrapped again. The other helpers are fed tables of edge cases, or each
 * length and character code in a range where a block-wise loop could go wrong at its borders.
 */
#include "model/copy_text.h"
#include "model/hunks.h"
#include "model/text_ops.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zov {
namespace {

// WrapPiece takes its piece off the front of rest, which is what ends the loop. The text is held
// by value because rest only views its characters.
std::vector<std::string> WrapAll(std::string text)
{
    std::vector<std::string> pieces;
    std::string_view rest = text;
    while (!rest.empty())
        pieces.push_back(WrapPiece(rest));
    return pieces;
}

std::string Words(std::size_t length)
{
    std::string text;
    while (text.size() < length)
        text += "word ";
    text.resize(length);
    // A text cut just after a word would end in a blank; the x prevents that, so Words(200) ends
    // in "wordx". The length must be above zero for back() to have a character.
    if (text.back() == ' ')
        text.back() = 'x';
    return text;
}

TEST(WrapPiece, CutsAtTheLastBlankWithinTheWidth)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::vector<std::size_t> lengths; // of the pieces
    };
    const std::string seventySeven = Words(77);
    // The blanks in Words stand at indexes 4, 9 and so on up to 74. With 78 characters the cut
    // falls at 74: 74 characters and the backslash make 75, and 3 are left. A leading ">> "
    // doesn't count towards the width, so those limits lie 3 higher.
    const Case cases[] = {
        {"77 characters stay whole", seventySeven, {77}},
        {"78 characters are cut", Words(78), {75, 3}},
        {"78 ending with a backslash stay whole", Words(77) + "\\", {78}},
        {">> and 77 more stay whole", ">> " + Words(77), {80}},
        {">> and 78 more are cut", ">> " + Words(78), {78, 3}},
        {"no blank: 77 characters and a backslash", std::string(100, 'a'), {78, 23}},
        {"200 characters in short words", Words(200), {75, 75, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = WrapAll(c.text);
        std::vector<std::size_t> lengths;
        for (const auto& piece : pieces)
            lengths.push_back(piece.size());
        EXPECT_EQ(lengths, c.lengths);
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
            EXPECT_TRUE(pieces[i].ends_with('\\'));
    }
}

TEST(WrapPiece, LosesNoCharacterAndStoredPiecesComeBackWhole)
{
    // A long text that ends with a backslash would otherwise make a 79-character piece.
    const std::string texts[] = {Words(200), Words(150) + " C:\\", std::string(78, 'b') + " c:\\",
                                 ">> " + Words(300), std::string(170, 'z')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const auto pieces = WrapAll(text);
        std::string joined;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), piece.starts_with(">> ") ? 81u : 78u);
            // A stored piece must pass through wrapping unchanged, or saving a text again would
            // cut its lines anew. This is why 78 characters that end with a backslash stay whole.
            EXPECT_EQ(WrapAll(piece), std::vector<std::string>{piece});
            joined += piece;
        }
        // every cut replaced a blank by a backslash, or (without a blank) added one
        std::size_t kept = 0;
        for (char c : text)
            kept += c == ' ' ? 0 : 1;
        std::size_t back = 0;
        for (char c : joined)
            back += (c == ' ' || c == '\\') ? 0 : 1;
        // Backslashes are left out of the count in the pieces, since those from cuts look like the
        // text's own. The text's own, such as the one in " C:\", were counted in kept and are
        // taken off here.
        EXPECT_EQ(back,
                  kept - static_cast<std::size_t>(std::count(text.begin(), text.end(), '\\')));
    }
}

TEST(TextOps, IsPlainAscii)
{
    EXPECT_TRUE(IsPlainAscii(""));
    EXPECT_TRUE(IsPlainAscii("Plain text ~"));
    EXPECT_TRUE(IsPlainAscii("\x7f"));
    EXPECT_FALSE(IsPlainAscii("tab\there"));
    EXPECT_FALSE(IsPlainAscii("caf\xe9"));
    // The length is given because a view made from the literal alone would stop before the NUL.
    EXPECT_FALSE(IsPlainAscii(std::string_view("nul\0", 4)));
    // Texts are looked at eight characters at a time: every character code, at every place of
    // texts shorter than, as long as and longer than such a word.
    for (std::size_t length = 1; length <= 20; ++length)
        for (int code = 0; code < 256; ++code)
            for (std::size_t at = 0; at < length; ++at) {
                std::string text(length, 'x');
                text[at] = static_cast<char>(code);
                // Codes 32 to 127 pass, 127 included; control characters and everything from 128
                // up fail, wherever they stand.
                ASSERT_EQ(IsPlainAscii(text), code >= 32 && code <= 127)
                    << code << " at " << at << " of " << length;
            }
}

// Short texts are copied in fixed-size blocks that may overlap: every length around the block
// sizes, with nothing written before or after the copy.
TEST(TextOps, CopyTextCopiesEveryLengthExactly)
{
    std::string source(100, ' ');
    // Neighbouring characters differ, so a block copied from the wrong place shows up. The codes
    // run from 33 to 122 and fit a char.
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<char>('!' + i % 90);
    for (std::size_t length = 0; length <= source.size(); ++length) {
        // One # on each side guards the copy, which starts at index 1; a block reaching too far
        // would overwrite one. The returned pointer is one past the last character copied.
        std::string target(length + 2, '#');
        char* end = CopyText(target.data() + 1, std::string_view(source).substr(0, length));
        ASSERT_EQ(end, target.data() + 1 + length) << length;
        EXPECT_EQ(target, "#" + source.substr(0, length) + "#") << length;
    }
    EXPECT_EQ(CopyText(nullptr, {}), nullptr); // an empty text may have no characters at all
}

TEST(TextOps, BareFileName)
{
    // The name starts after the last backslash, slash or colon, whichever comes last, and keeps
    // its case. A dot in a folder's name, as in MY.DIR, has no effect.
    EXPECT_EQ(BareFileName("C:\\GAMES\\QUEST.95A"), "QUEST.95A");
    EXPECT_EQ(BareFileName("D:QUEST.95A"), "QUEST.95A");
    EXPECT_EQ(BareFileName("/home/me/games/quest.95a"), "quest.95a");
    EXPECT_EQ(BareFileName("C:\\MY.DIR/sub\\Quest"), "Quest");
    EXPECT_EQ(BareFileName(""), "");
}

TEST(TextOps, ParseLeadingInt)
{
    // Leading blanks are skipped and a minus is taken, then digits are read up to the first other
    // character. Without a digit the result is 0, and a number too large for an int stops at the
    // largest one.
    EXPECT_EQ(ParseLeadingInt("  -13"), -13);
    EXPECT_EQ(ParseLeadingInt("700,0"), 700);
    EXPECT_EQ(ParseLeadingInt("12abc"), 12);
    EXPECT_EQ(ParseLeadingInt("Arial"), 0);
    EXPECT_EQ(ParseLeadingInt(""), 0);
    EXPECT_EQ(ParseLeadingInt("-"), 0);
    EXPECT_EQ(ParseLeadingInt("99999999999999"), 2147483647);
}

TEST(TextOps, HotSpotSuffixIsFoundOnlyInTheWritersShape)
{
    struct Case
    {
        const char* title;
        bool found;
        HotSpot spot;
        std::size_t start;
    };
    // The suffix must end the title and follow a blank, and start is the index of that blank: 3 in
    // "Map [", and 18 for the second of two suffixes, as the last one counts. Blanks around the
    // numbers are free, but a plus sign, a missing number or a value such as 40000 means no
    // suffix.
    const Case cases[] = {
        {"Map [(1, 2), (3, 4)]", true, {1, 2, 3, 4}, 3},
        {"Map [(-1,-2),(30000,-32768)]", true, {-1, -2, 30000, -32768}, 3},
        {"Map [( 1 , 2 ) , ( 3 , 4 ) ]", true, {1, 2, 3, 4}, 3},
        {" [(0, 0), (0, 0)]", true, {}, 0},
        {"A [(1, 2), (3, 4)] [(5, 6), (7, 8)]", true, {5, 6, 7, 8}, 18},
        {"Chapter [(see map]", false, {}, 0},
        {"Chapter [1]", false, {}, 0},
        {"Map [(1, 2), (3, 4)] ", false, {}, 0},
        {"Map [(1, 2), (3, 40000)]", false, {}, 0},
        {"Map [(1, 2), (3, +4)]", false, {}, 0},
        {"Map [(1, 2), (3)]", false, {}, 0},
        {"Map[(1, 2), (3, 4)]", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto suffix = FindHotSpotSuffix(c.title);
        // Stops the case on a mismatch, so that the suffix is not read when there is none.
        ASSERT_EQ(suffix.has_value(), c.found);
        if (c.found) {
            EXPECT_EQ(suffix->spot, c.spot);
            EXPECT_EQ(suffix->start, c.start);
        }
    }
}

TEST(TextOps, DisplayLine)
{
    CommentHunk comment;
    comment.title = "Start";
    EXPECT_EQ(DisplayLine(comment), "COMM: Start");
    comment.hotSpot = {1, 2, 3, 4};
    EXPECT_EQ(DisplayLine(comment), "COMM: Start [(1, 2), (3, 4)]");
    // One coordinate other than zero is enough for the suffix to be shown; with all four at zero,
    // as in the first check, it is left out.
    comment.hotSpot = {-5, 0, 0, 0};
    EXPECT_EQ(DisplayLine(comment), "COMM: Start [(-5, 0), (0, 0)]");
}

} // namespace
} // namespace zov
