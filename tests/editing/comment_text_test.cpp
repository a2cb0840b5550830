/*
 * Tests the conversion between a comment's stored lines and the single text that is edited. A
 * stored line ending in a backslash runs on into the next one; other lines end in a line break.
 * The tests cover joining, finding a stored character's place in the joined text, and splitting
 * typed lines for storage.
 */
#include "editing/comment_text.h"
#include "model/comment_hunk.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

TEST(CommentText, StoredLinesAsOneText)
{
    struct Row
    {
        std::vector<std::string> lines;
        std::string text;
    };
    // A final backslash becomes one space, even when no line follows. A line holding a single
    // space keeps that space in the text.
    const Row rows[] = {
        {{}, ""},
        {{"first piece\\", "and the rest"}, "first piece and the rest"},
        {{"a", " ", "b"}, "a\n \nb"},
        {{"ends open\\"}, "ends open "},
        {{"\xa0no-break\xe9"}, "\xa0no-break\xe9"},
    };
    for (const Row& row : rows) {
        CommentHunk comment;
        for (const std::string& line : row.lines)
            comment.AppendText(line);
        EXPECT_EQ(CommentText(comment.members()), row.text);
    }
}

TEST(CommentText, EveryCharacterOfTheLinesHasItsPlaceInTheText)
{
    const std::vector<std::vector<std::string>> rows = {
        {"first piece\\", "and the rest"},
        {"a", " ", "b\\", "c"},
        {"one\\", "two\\", "three", "", "four"},
    };
    for (const auto& lines : rows) {
        CommentHunk comment;
        for (const std::string& line : lines)
            comment.AppendText(line);
        const std::string text = CommentText(comment.members());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string_view line = lines[i];
            if (line.ends_with('\\'))
                line.remove_suffix(1);
            for (std::size_t k = 0; k < line.size(); ++k) {
                SCOPED_TRACE(text + " @" + std::to_string(i) + "," + std::to_string(k));
                const std::size_t at = CommentTextPosition(comment.members(), i, k);
                ASSERT_LT(at, text.size());
                EXPECT_EQ(text[at], line[k]);
            }
        }
    }
}

TEST(CommentText, HardLinesStoredThroughWrapPiece)
{
    const std::string word = "word ";
    std::string paragraph;
    while (paragraph.size() < 200)
        paragraph += word;
    // Forty words of five characters make 200; without the last space the paragraph has 199.
    paragraph.pop_back();
    struct Row
    {
        const char* name;
        std::vector<std::string> hardLines;
        std::vector<std::string> stored;
    };
    // An empty line is stored as one space, and a final line break adds nothing. In the long
    // paragraph the spaces at 74 and 149 give way to backslashes, leaving pieces of 74, 74 and 49
    // characters.
    const Row rows[] = {
        {"empty text", {""}, {}},
        {"an empty line between two", {"a", "", "b"}, {"a", " ", "b"}},
        {"a line break at the end", {"a", ""}, {"a"}},
        {"two breaks at the end", {"a", "", ""}, {"a", " "}},
        {"a short line stays whole", {"first piece and the rest"}, {"first piece and the rest"}},
        {"a long paragraph",
         {paragraph},
         {paragraph.substr(0, 74) + "\\", paragraph.substr(75, 74) + "\\", paragraph.substr(150)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StoredLines(row.hardLines), row.stored);
    }
}

} // namespace
} // namespace zov
