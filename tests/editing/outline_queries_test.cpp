/*
 * Reads a small outline from text and checks three queries over it: finding text, finding the
 * links that lead into a hunk, and collecting the problems reported for each hunk. The fixture
 * parses the outline once per test, and At picks hunks by position. The queries return pointers or
 * hit records, which the tests turn into strings so that content and order are compared together.
 */
#include "editing/find.h"
#include "editing/link_queries.h"
#include "editing/problems.h"
#include "model/document.h"
#include "model/hunks.h"
#include "source/source_reader.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

constexpr const char* kOutline = "[SUBJ] Quest\n"
                                 "  [SUBJ] The Cellar\n"
                                 "    [HINT] Where is the lamp?\n"
                                 "      `>> Look under the stairs.\n"
                                 "      [GIFA] Lamp\n"
                                 "        lamp.gif\n"
                                 "      `>> The LAMP is behind the barrel.\n"
                                 "    [COMM] Note\n"
                                 "      `Mind the Cellar door.\n"
                                 "  [LINK] See the lamp\n"
                                 "    Quest\n"
                                 "    0 The Cellar\n"
                                 "    0 Where is the lamp?\n"
                                 "    1 Lamp\n"
                                 "  [LINK] See the cellar\n"
                                 "    Quest\n"
                                 "    0 The Cellar\n"
                                 "  [COMM] \n";

class OutlineQueries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LineReader lines(kOutline);
        ReadDocument(document_, lines);
    }
    // An index counts all members, text lines included, and each step has to land on a hunk. {0,
    // 0, 1} is the picture "Lamp", because a line of the hint stands before it at 0.
    Hunk& At(std::initializer_list<std::size_t> path)
    {
        Hunk* at = document_.root.get();
        for (std::size_t index : path)
            at = at->members()[index].hunk();
        return *at;
    }
    Document document_;
};

TEST_F(OutlineQueries, FindTitlesAndTextInDocumentOrder)
{
    struct Case
    {
        const char* name;
        FindQuery query;
        std::vector<std::string> hits; // path, then "title" or the line's number and offset
    };
    // Offsets count from the start of the stored line, including the ">> " of a hint: in ">> The
    // LAMP" the word starts at 7. The path lines of a link and the file name of a picture give no
    // hits, although both contain "lamp" here.
    const Case cases[] = {
        {"any case; a title, its lines, then the hunks inside",
         {"lamp", false, {}, true},
         {"Quest / The Cellar / Where is the lamp?: title 13",
          "Quest / The Cellar / Where is the lamp?: line 2 at 7",
          "Quest / The Cellar / Where is the lamp?: Lamp: title 0",
          "Quest / See the lamp: title 8"}},
        {"matching case",
         {"LAMP", true, {}},
         {"Quest / The Cellar / Where is the lamp?: line 2 at 7"}},
        {"one kind",
         {"cellar", false, HunkKind::Comment},
         {"Quest / The Cellar / Note: line 0 at 9"}},
        {"hints of both codes",
         {"stairs", false, HunkKind::Hint},
         {"Quest / The Cellar / Where is the lamp?: line 0 at 18"}},
        {"placeholder lines are no text", {"Dummy", false, {}}, {}},
        {"nothing to look for", {"", false, {}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> hits;
        for (const FindHit& hit : FindInOutline(*document_.root, c.query)) {
            std::string where =
                hit.member == FindHit::kTitle
                    ? "title " + std::to_string(hit.offset)
                    : "line " + std::to_string(hit.member) + " at " + std::to_string(hit.offset);
            // The path names the hunk of the hit last.
            std::string path = hit.path;
            // For a picture the last part of the path is replaced by the title of the hit's hunk.
            // The expected text then matches only if the hit names the right hunk as well as the
            // right parent.
            if (hit.hunk->kind() == HunkKind::Gifa)
                path = hit.path.substr(0, hit.path.rfind(" / ")) + ": " + hit.hunk->title;
            hits.push_back(path + ": " + where);
        }
        EXPECT_EQ(hits, c.hits);
    }
}

TEST_F(OutlineQueries, LinksIntoAHunkOrItsSubtree)
{
    Hunk& cellar = At({0});
    Hunk& lamp = At({0, 0, 1});
    auto titles = [](const std::vector<LinkHunk*>& links) {
        std::vector<std::string> out;
        for (const LinkHunk* link : links)
            out.push_back(link->title);
        return out;
    };
    EXPECT_EQ(titles(LinksInto(*document_.root, lamp)), std::vector<std::string>{"See the lamp"});
    // "See the lamp" counts for the cellar too, because its target lies two levels below it.
    EXPECT_EQ(titles(LinksInto(*document_.root, cellar)),
              (std::vector<std::string>{"See the lamp", "See the cellar"}));
    EXPECT_TRUE(LinksInto(*document_.root, At({3})).empty());
    // The first argument is the inner hunk and the second the one around it.
    EXPECT_TRUE(IsWithin(lamp, cellar));
    EXPECT_FALSE(IsWithin(cellar, lamp));
}

TEST_F(OutlineQueries, FindingsOfEveryHunk)
{
    std::vector<std::string> texts;
    for (const Finding& finding : CollectFindings(document_))
        texts.push_back(FindingText(finding));
    // Only the last comment, which has neither title nor content, gives findings, and it gives
    // two. Both links stay out of the list because their paths lead to existing hunks.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "COMM \"\": This hunk is empty.  Place additional data in this hunk or "
                         "delete it.",
                         "COMM \"\": This hunk has no title.  Please use the rename function to "
                         "assign one to it."}));
}

} // namespace
} // namespace zov
