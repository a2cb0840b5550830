#include "proofing/prose_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zov {
namespace {

std::vector<std::string> Words(std::string_view line, LineForm form)
{
    std::vector<std::string> words;
    for (const WordSpan& span : ProseWords(line, form))
        words.emplace_back(line.substr(span.offset, span.length));
    return words;
}

struct Case
{
    const char* line;
    LineForm form;
    std::vector<std::string> words;
};

TEST(ProseWords, OnlyProseIsChecked)
{
    const std::string longWord(kLongestWord + 1, 'a');
    const std::vector<Case> cases = {
        // Apostrophes and hyphens inside a word keep it whole; quotes and dashes around it go.
        {"isn't it 'quoted' well-known -- so",
         LineForm::Text,
         {"isn't", "it", "quoted", "well-known", "so"}},
        // Accented Latin-1 letters are letters; the no-break space is a blank.
        {"caf\xE9 na\xEFve\xA0stra\xDF"
         "e",
         LineForm::Text,
         {"caf\xE9", "na\xEFve",
          "stra\xDF"
          "e"}},
        // Capitals only: game commands, single letters, the reference word.
        {"Type LOOK or N, DON'T wait", LineForm::Text, {"Type", "or", "wait"}},
        // Numbers and words with digits.
        {"the 3rd room, 1994 and x2", LineForm::Text, {"the", "room", "and"}},
        // File names, paths, addresses and keys, whole runs between blanks.
        {"see MAP.GIF, C:\\ZOV\\cellr.gif or a/b at me@hst.org (tut64_png) key=valu",
         LineForm::Text,
         {"see", "or", "at"}},
        {"The end. Next...", LineForm::Text, {"The", "end", "Next"}},
        // The hint window's marker and reference lines.
        {">> Look under the mat", LineForm::HintText, {"Look", "under", "the", "mat"}},
        {">> HUNK", LineForm::HintText, {}},
        {"HUNK", LineForm::HintText, {}},
        // Stored lines: the backslash that continues a line is none of the words.
        {"a line that goes on\\", LineForm::Stored, {"a", "line", "that", "goes", "on"}},
        // Info key lines: the key is none, the value is prose.
        {"copyright=This is mine\\", LineForm::InfoKey, {"This", "is", "mine"}},
        {"game-note=Played it", LineForm::InfoKey, {"Played", "it"}},
        {">You need a reader", LineForm::InfoKey, {"You", "need", "a", "reader"}},
        {"author=Pellarin", LineForm::Text, {}},
        {longWord.c_str(), LineForm::Text, {}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Words(each.line, each.form), each.words) << each.line;
}

TEST(ProseWords, SpansPointIntoTheLine)
{
    EXPECT_EQ(ProseWords("  caf\xE9! ok", LineForm::Text), (std::vector<WordSpan>{{2, 4}, {8, 2}}));
    EXPECT_EQ(ProseWords(">You", LineForm::InfoKey), (std::vector<WordSpan>{{1, 3}}));
}

TEST(ProseWords, CountingTakesEveryWord)
{
    EXPECT_EQ(CountWords(">> LOOK at MAP.GIF, isn't it 1994?"), 7u);
    EXPECT_TRUE(IsOneWord("isn't"));
    EXPECT_TRUE(IsOneWord("caf\xE9"));
    EXPECT_FALSE(IsOneWord("New York"));
    EXPECT_FALSE(IsOneWord("word/"));
    EXPECT_FALSE(IsOneWord("'quoted'"));
    EXPECT_FALSE(IsOneWord(""));
}

} // namespace
} // namespace zov
