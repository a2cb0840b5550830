// Links that lead nowhere, or to other hunks than their path was written for, as findings of the
// check over every hunk; Re-aim by Titles.

#include "edit_fixture.h"

#include "editing/find.h"
#include "editing/link_edit.h"
#include "editing/problems.h"
#include "editing/undo_stack.h"
#include "model/link_hunk.h"

namespace zov {
namespace {

// A hint whose first text line was inserted by hand above the two targets: "1 Mat" now ends on
// a text line, "2 Pot" reaches the mat.
constexpr const char* kLineInserted = "[SUBJ] Quest\n"
                                      "  [NEST] Where is the key?\n"
                                      "    `>> Or ask the gardener.\n"
                                      "    `>> Look under the mat.\n"
                                      "    [GIFA] Mat\n"
                                      "      mat.gif\n"
                                      "    [GIFA] Pot\n"
                                      "      pot.gif\n"
                                      "  [LINK] See the mat\n"
                                      "    Quest\n"
                                      "    0 Where is the key?\n"
                                      "    1 Mat\n"
                                      "  [LINK] See the pot\n"
                                      "    Quest\n"
                                      "    0 Where is the key?\n"
                                      "    2 Pot\n";
const std::string kNowhere = "LINK \"See the mat\": the link leads nowhere.";
const std::string kPotReachesMat = "LINK \"See the pot\": written to reach \"Quest / Where is the "
                                   "key? / Pot\", reaches \"Quest / Where is the key? / Mat\".";

class LinkFindings : public test::EditFixture
{
protected:
    std::vector<std::string> Findings()
    {
        std::vector<std::string> texts;
        for (const Finding& finding : CollectFindings(document_))
            texts.push_back(FindingText(finding));
        return texts;
    }
    LinkHunk& Link(std::initializer_list<std::size_t> path)
    {
        return *hunk_cast<LinkHunk>(&At(path));
    }

    UndoStack steps_{document_};
};

TEST_F(LinkFindings, TheReaderReadsByTheNumbersAndTheCheckTellsWhatTheyMissed)
{
    const std::string long79(79, 'x');
    struct Case
    {
        const char* name;
        std::string source;  // a link "l" under the root R, and more
        const char* reaches; // the link's target as read: its titles, or "none"
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"titles and numbers agree, the target further down the file",
         "[SUBJ] R\n  [LINK] l\n    R\n    1 C\n  [COMM] C\n    `c\n",
         "R / C",
         {}},
        {"no path lines: the root, leading nowhere",
         "[SUBJ] R\n  [LINK] l\n",
         "R",
         {"LINK \"l\": the link leads nowhere."}},
        {"a path past the outline",
         "[SUBJ] R\n  [LINK] l\n    R\n    5 C\n",
         "none",
         {"LINK \"l\": the link leads nowhere."}},
        {"a path that ends on a text line",
         "[SUBJ] R\n  [LINK] l\n    R\n    1 H\n    0 x\n  [HINT] H\n    `>> x\n",
         "none",
         {"LINK \"l\": the link leads nowhere."}},
        {"numbers without titles are compared with nothing",
         "[SUBJ] R\n  [LINK] l\n    R\n    1\n  [COMM] C\n    `c\n",
         "R / C",
         {}},
        {"the root's line counts too",
         "[SUBJ] R\n  [LINK] l\n    Old\n",
         "R",
         {"LINK \"l\": written to reach \"Old\", reaches \"R\"."}},
        {"an empty title is a title",
         "[SUBJ] R\n  [LINK] l\n    R\n    1 \n  [COMM] C\n    `c\n",
         "R / C",
         {"LINK \"l\": written to reach \"R / \", reaches \"R / C\"."}},
        {"among the other findings, in outline order",
         "[SUBJ] R\n  [COMM] \n    `c\n  [LINK] " + long79 + "\n  [COMM] after\n",
         "R",
         {"COMM \"\": " + std::string(RuleMessage(Rule::NoTitle)),
          "LINK \"" + long79 + "\": " + std::string(RuleMessage(Rule::TitleTooLong)),
          "LINK \"" + long79 + "\": the link leads nowhere.",
          "COMM \"after\": " + std::string(RuleMessage(Rule::Empty))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.source);
        const LinkHunk* link = nullptr;
        for (const Member& member : document_.root->members())
            if (!link)
                link = hunk_cast<LinkHunk>(member.hunk());
        ASSERT_TRUE(link);
        EXPECT_EQ(link->target ? TitlePath(*link->target) : "none", c.reaches);
        EXPECT_EQ(Findings(), c.findings);
    }
}

TEST_F(LinkFindings, AFindingLastsUntilTheLinkIsChangedAndUndoBringsItBack)
{
    Load(kLineInserted);
    Hunk& mat = At({0, 2});
    Hunk& pot = At({0, 3});
    LinkHunk& toPot = Link({2});
    ASSERT_EQ(toPot.target, &mat);
    EXPECT_EQ(Findings(), (std::vector<std::string>{kNowhere, kPotReachesMat}));
    EXPECT_EQ(ReaimTarget(document_, Link({1})), nullptr); // leads nowhere: nothing to re-aim

    // Re-aimed by the titles: one step, taken back and made again with its finding.
    ASSERT_EQ(ReaimTarget(document_, toPot), &pot);
    document_.modified = false;
    ASSERT_TRUE(ReaimByTitles(toPot, document_, steps_));
    EXPECT_EQ(toPot.target, &pot);
    EXPECT_TRUE(document_.modified);
    ASSERT_EQ(steps_.index(), 1u);
    EXPECT_EQ(steps_.ToUndo()->Text(), "Re-aim by Titles");
    EXPECT_EQ(Findings(), std::vector<std::string>{kNowhere});
    EXPECT_FALSE(ReaimByTitles(toPot, document_, steps_));
    ASSERT_TRUE(steps_.Undo());
    EXPECT_EQ(toPot.target, &mat);
    EXPECT_EQ(Findings(), (std::vector<std::string>{kNowhere, kPotReachesMat}));
    ASSERT_TRUE(steps_.Redo());
    EXPECT_EQ(Findings(), std::vector<std::string>{kNowhere});
    ASSERT_TRUE(steps_.Undo());

    // Edit Link to the very target it has settles the question too, as a step.
    platform_.hunks.push_back({kEndOk, 2}); // Quest, the hint, Mat, Pot
    ASSERT_TRUE(EditLinkTarget(toPot, document_, platform_, Owner::Frame(), steps_));
    EXPECT_EQ(toPot.target, &mat);
    EXPECT_EQ(Findings(), std::vector<std::string>{kNowhere});
    ASSERT_TRUE(steps_.Undo());
    EXPECT_EQ(Findings(), (std::vector<std::string>{kNowhere, kPotReachesMat}));

    // Renamed to the written title, the hunk reached is the one the path was written for.
    mat.title = "Pot";
    EXPECT_EQ(Findings(), std::vector<std::string>{kNowhere});
}

TEST_F(LinkFindings, ReaimWantsExactlyOneHunkWithTheWrittenTitles)
{
    // A second picture titled Pot in the hint: two hunks have the titles.
    std::string source = kLineInserted;
    source.insert(source.find("  [LINK] See the mat"), "    [GIFA] Pot\n      other.gif\n");
    Load(source);
    LinkHunk& toPot = Link({2});
    EXPECT_EQ(Findings(), (std::vector<std::string>{kNowhere, kPotReachesMat}));
    EXPECT_EQ(ReaimTarget(document_, toPot), nullptr);
    EXPECT_FALSE(ReaimByTitles(toPot, document_, steps_));
    EXPECT_EQ(toPot.target, &At({0, 2}));
    EXPECT_EQ(steps_.index(), 0u);
}

} // namespace
} // namespace zov
