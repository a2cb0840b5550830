/*
 * Checks how an info hunk's fields become key lines and are read back. BuildKeyLines writes the
 * fields into the hunk's members, at most 78 characters a line, and ParseKeyLines fills the fields
 * from the members. A round trip therefore copies the lines into a second hunk and parses them
 * there, so that nothing left in the first can hide a loss.
 */
#include "model/info_hunk.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

std::vector<std::string> Lines(const InfoHunk& info)
{
    std::vector<std::string> lines;
    for (const Member& member : info.members())
        lines.emplace_back(member.text());
    return lines;
}

void SetLines(InfoHunk& info, std::vector<std::string> lines)
{
    info.ReplaceText(std::move(lines));
}

// Whole words are added until the length is reached or passed, then the text is cut back to
// exactly that many characters.
std::string Sentence(std::size_t length)
{
    std::string text;
    while (text.size() < length)
        text += "copyright ";
    text.resize(length);
    return text;
}

TEST(InfoHunk, KeyLinesInTheirOrderAndWidths)
{
    InfoHunk info;
    info.author = "";
    info.publisher = "P";
    info.copyright = Sentence(150);
    info.notice = "A notice.";
    // An empty game note gets no line, while the empty author above still gets its own; that makes
    // seven lines in all.
    info.gameNote = "";
    info.authorNote = "About me.";
    info.BuildKeyLines();
    const auto lines = Lines(info);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "author=");
    EXPECT_EQ(lines[1], "publisher=P");
    // The key takes 10 of a line's 78 characters, so 150 characters of text need three lines, and
    // a backslash ends the two that go on.
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_TRUE(lines[i].starts_with("copyright="));
        EXPECT_LE(lines[i].size(), 78u);
        EXPECT_EQ(lines[i].ends_with('\\'), i < 4);
    }
    EXPECT_EQ(lines[5], "author-note=About me.");
    EXPECT_EQ(lines[6], ">A notice.");

    InfoHunk back;
    SetLines(back, lines);
    back.ParseKeyLines();
    EXPECT_EQ(back.copyright, info.copyright);
    EXPECT_EQ(back.author, "");
    EXPECT_EQ(back.publisher, "P");
    EXPECT_EQ(back.authorNote, "About me.");
    EXPECT_EQ(back.notice, "A notice.");
}

TEST(InfoHunk, LineBreaksInAFieldAreStoredAsBlanks)
{
    InfoHunk info;
    // The pair \r\n counts as one break and gives one blank. Building changes the field itself
    // too, not just the lines.
    info.gameNote = "first\r\nsecond\nthird";
    info.BuildKeyLines();
    EXPECT_EQ(info.gameNote, "first second third");
    InfoHunk back;
    SetLines(back, Lines(info));
    back.ParseKeyLines();
    EXPECT_EQ(back.gameNote, "first second third");
}

TEST(InfoHunk, ParsingKeyLines)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
        std::string author, publisher, copyright, notice;
    };
    const Case cases[] = {
        {"only an author: publisher kept, multi-line fields emptied",
         {"author=Me"},
         "Me",
         "Generic Publisher",
         "",
         ""},
        {"pieces without a backslash join without a blank",
         {"copyright=abc", "copyright=def"},
         "Pellarin",
         "Generic Publisher",
         "abcdef",
         ""},
        {"a backslash becomes a blank",
         {">one\\", ">two"},
         "Pellarin",
         "Generic Publisher",
         "",
         "one two"},
        {"the last author wins, keys are lower case only",
         {"author=A", "Author=B", "author=C", "junk"},
         "C",
         "Generic Publisher",
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoHunk info;
        SetLines(info, c.lines);
        info.ParseKeyLines();
        EXPECT_EQ(info.author, c.author);
        EXPECT_EQ(info.publisher, c.publisher);
        EXPECT_EQ(info.copyright, c.copyright);
        EXPECT_EQ(info.notice, c.notice);
    }
}

TEST(InfoHunk, AFieldWithoutBlanksLosesNoCharacter)
{
    InfoHunk info;
    info.notice = std::string(200, 'n');
    info.BuildKeyLines();
    std::size_t count = 0;
    for (const auto& line : Lines(info)) {
        // The default publisher's line has an n as well, so only the notice's lines are counted. A
        // cut without a blank adds its backslash and replaces nothing, so all 200 must be there.
        if (!line.starts_with(">"))
            continue;
        EXPECT_LE(line.size(), 78u);
        count += static_cast<std::size_t>(std::count(line.begin(), line.end(), 'n'));
    }
    EXPECT_EQ(count, 200u);
}

} // namespace
} // namespace zov
