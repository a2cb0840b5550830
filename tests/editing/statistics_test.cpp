/*
 * Checks the figures gathered from an outline: counts, the median number of hints, the ladders of
 * hints and the titles whose words turn up in the last hint. The fixture reads one outline for
 * each test, and CollectStatistics runs on its root or on a single subject. The results point at
 * hunks of that document, so they can be compared by address and are valid only while the document
 * lives.
 */
#include "editing/statistics.h"
#include "model/document.h"
#include "model/hunk.h"
#include "source/line_reader.h"
#include "source/source_reader.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

// The five questions have 4, 2, 3, 0 and 1 hints, in that order. Several tests count on these
// numbers and on the places of the hunks, so a changed line here moves the expected figures too.
constexpr const char* kOutline = "[SUBJ] Quest\n"
                                 "  [SUBJ] Cellar\n"
                                 "    [HINT] Where is the brass lantern?\n"
                                 "      `>> Look around.\n"
                                 "      `>> Have you tried the attic?\n"
                                 "      `>> Try the attic.\n"
                                 "      `>> The LANTERN is in the attic.\n"
                                 "    [HINT] How do I open the door?\n"
                                 "      `>> Use the key.\n"
                                 "      `>> Open the door with the key.\n"
                                 "    [NEST] What does the map show?\n"
                                 "      `Before any marker.\n"
                                 "      `>> First a line that goes\\\n"
                                 "      `>> on here.\n"
                                 "      >> [GIFA] The map\n"
                                 "        MAP.GIF\n"
                                 "      [SOUN] Creak\n"
                                 "        CREAK.WAV\n"
                                 "    [HINT] Empty one\n"
                                 "  [HYPE] Castle\n"
                                 "    CASTLE.PNG\n"
                                 "    [OVER] Flag\n"
                                 "      1 2\n"
                                 "      FLAG.PNG\n"
                                 "  [LINK] Back\n"
                                 "    Quest\n"
                                 "  [HINT] Last words\n"
                                 "    `>> Say xyzzy.\n";

class Statistics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LineReader lines(kOutline);
        ReadDocument(document_, lines);
    }
    // Follows member indices down from the root; an empty path gives the root itself. Text lines
    // count as members, so each index must name a hunk, since the result is dereferenced: {0, 2}
    // is the map question in Cellar.
    Hunk& At(std::initializer_list<std::size_t> path)
    {
        Hunk* at = document_.root.get();
        for (std::size_t index : path)
            at = at->members()[index].hunk();
        return *at;
    }
    using Figures = std::vector<std::pair<std::string, std::string>>;
    Document document_;
};

TEST_F(Statistics, FiguresOfTheWholeOutlineAndOfASubject)
{
    // Sorted, the hints are 0, 1, 2, 3, 4, so the median is 2. Words come from titles and text
    // lines, not from file names or the path of a link. Cellar alone has 57; Quest, Castle, Flag,
    // Back, "Last words" and "Say xyzzy." add the other 8. The three pictures are the GIF, the PNG
    // and the overlay's PNG.
    EXPECT_EQ(StatisticsFigures(CollectStatistics(*document_.root)),
              (Figures{{"subjects", "2"},
                       {"questions", "5"},
                       {"hints-least", "0"},
                       {"hints-median", "2"},
                       {"hints-most", "4"},
                       {"one-hint-questions", "1"},
                       {"words", "65"},
                       {"pictures", "3"},
                       {"links", "1"},
                       {"sounds", "1"},
                       {"possible-spoilers", "2"}}));
    // Four questions: the median is the mean of the middle two.
    EXPECT_EQ(StatisticsFigures(CollectStatistics(At({0}))), (Figures{{"subjects", "1"},
                                                                      {"questions", "4"},
                                                                      {"hints-least", "0"},
                                                                      {"hints-median", "2.5"},
                                                                      {"hints-most", "4"},
                                                                      {"one-hint-questions", "0"},
                                                                      {"words", "57"},
                                                                      {"pictures", "1"},
                                                                      {"links", "0"},
                                                                      {"sounds", "1"},
                                                                      {"possible-spoilers", "2"}}));
}

TEST_F(Statistics, HintsBeginAtMarkersAndAtHunksThatStartOne)
{
    // Text before the first marker is a hint of its own; a piece that goes on is no new line.
    EXPECT_EQ(CountHints(At({0, 2})), 3u);
    // A question without text or hunks has no hints at all, yet it still counts in the median and
    // as the least.
    EXPECT_EQ(CountHints(At({0, 3})), 0u);
    // Four markers, four hints; nothing stands before the first one.
    EXPECT_EQ(CountHints(At({0, 0})), 4u);
}

TEST_F(Statistics, ListsTheLaddersAndThePossibleSpoilers)
{
    const HintStatistics stats = CollectStatistics(*document_.root);
    std::vector<std::pair<std::string, std::size_t>> ladders;
    for (const Ladder& ladder : stats.longestLadders)
        ladders.emplace_back(ladder.question->title, ladder.hints);
    // Longest first, down to the question with no hints.
    EXPECT_EQ(ladders,
              (std::vector<std::pair<std::string, std::size_t>>{{"Where is the brass lantern?", 4},
                                                                {"What does the map show?", 3},
                                                                {"How do I open the door?", 2},
                                                                {"Last words", 1},
                                                                {"Empty one", 0}}));
    // Stops the test here if the list is empty, before its first element is read.
    ASSERT_EQ(stats.oneHint.size(), 1u);
    EXPECT_EQ(stats.oneHint[0], &At({3}));

    // Words of four letters or more, letter case aside, named as the title has them; the
    // map's last hint is a picture, with no text to share.
    ASSERT_EQ(stats.possibleSpoilers.size(), 2u);
    EXPECT_EQ(stats.possibleSpoilers[0].question, &At({0, 0}));
    // "brass" is not in the last hint and "the" is too short, so only "lantern" is left, although
    // the hint spells it in capitals.
    EXPECT_EQ(stats.possibleSpoilers[0].words, std::vector<std::string>{"lantern"});
    // Both words also stand in "Open the door with the key."; they are listed in the order of the
    // title.
    EXPECT_EQ(stats.possibleSpoilers[1].words, (std::vector<std::string>{"open", "door"}));
}

TEST(StatisticsOfNothing, AnOutlineWithoutQuestionsHasZeroes)
{
    Document document;
    LineReader lines("[SUBJ] Empty\n");
    ReadDocument(document, lines);
    const HintStatistics stats = CollectStatistics(*document.root);
    EXPECT_EQ(stats.questions, 0u);
    // Index 3 is the median's place in the order the first test spells out. With no questions
    // there is no middle value to take, and the figure has to be 0.
    EXPECT_EQ(StatisticsFigures(stats)[3],
              (std::pair<std::string, std::string>{"hints-median", "0"}));
    EXPECT_TRUE(stats.longestLadders.empty());
}

} // namespace
} // namespace zov
