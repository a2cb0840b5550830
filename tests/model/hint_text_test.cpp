/*
 * Checks the way from a hint's members to editable text and back, where an embedded hunk stands in
 * the text as a bare reference line. Order alone ties the two together: BeginListing puts the
 * hint's hunks in a list, RebuildFromText gives the nth reference the nth listed hunk, and
 * EndListing hands back those no reference placed. Describe flattens the members so that content,
 * order and the hint mark are compared at once.
 */
#include "model/hunks.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

// Members as one line each: "| text" for a text line, "HUNK <title>" or ">> HUNK <title>".
std::vector<std::string> Describe(const Members& members)
{
    std::vector<std::string> out;
    for (const Member& member : members) {
        if (const Hunk* hunk = member.hunk())
            out.push_back((hunk->startsHint ? ">> HUNK " : "HUNK ") + hunk->title);
        else
            out.push_back("| " + member.line()->text);
    }
    return out;
}

std::unique_ptr<Hunk> Titled(HintHunk& hint, const char* title, bool startsHint = false)
{
    auto hunk = std::make_unique<CommentHunk>(&hint);
    hunk->title = title;
    hunk->startsHint = startsHint;
    return hunk;
}

TEST(HintText, TextFormOfTheMembers)
{
    HintHunk hint(nullptr);
    EXPECT_EQ(BuildHintText(hint.members).text, ">> ");

    // The closing backslash says that the line goes on in the next member, so the two come out as
    // one line joined by a blank.
    hint.members.emplace_back(TextLine{">> first part of a long line\\"});
    hint.members.emplace_back(TextLine{"and its end"});
    hint.members.emplace_back(Titled(hint, "A", true));
    hint.members.emplace_back(TextLine{">> last"});
    hint.members.emplace_back(Titled(hint, "B"));
    const HintText form = BuildHintText(hint.members);
    EXPECT_EQ(form.text, ">> first part of a long line and its end\n>> HUNK\n>> last\nHUNK\n");
    // The text carries no titles, so the hunks come back beside it in the order of their reference
    // lines.
    ASSERT_EQ(form.hunks.size(), 2u);
    EXPECT_EQ(form.hunks[0]->title, "A");
    EXPECT_EQ(form.hunks[1]->title, "B");
}

TEST(HintText, RebuildingFollowsTheReferenceLines)
{
    struct Case
    {
        const char* name;
        const char* text;
        std::vector<std::string> members;
        std::vector<std::string> unplaced; // listed hunks that no reference reached
    };
    // A and B are listed in that order. A third reference is dropped without leaving a line; with
    // one reference, B stays unplaced. A reference must be exactly HUNK or >> HUNK, so a blank at
    // either end makes it ordinary text.
    const Case cases[] = {
        {"references in order",
         "HUNK\nordinary text\n>> HUNK\n",
         {"HUNK A", "| ordinary text", ">> HUNK B"},
         {}},
        {"one reference for two hunks", ">> HUNK\n", {">> HUNK A"}, {"B"}},
        {"three references for two hunks", "HUNK\nHUNK\nHUNK", {"HUNK A", "HUNK B"}, {}},
        {"empty lines go, a blank stays",
         ">> a\n\n \n\nHUNK\nHUNK\n",
         {"| >> a", "|  ", "HUNK A", "HUNK B"},
         {}},
        {"reference lines must be whole",
         " HUNK\nHUNK \nhunk\n",
         {"|  HUNK", "| HUNK ", "| hunk"},
         {"A", "B"}},
        {"nothing at all", "", {}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HintHunk hint(nullptr);
        hint.members.emplace_back(TextLine{">> old text"});
        hint.members.emplace_back(Titled(hint, "A"));
        hint.members.emplace_back(Titled(hint, "B"));
        // The listing has to begin before the rebuild, which draws its hunks from the list and
        // replaces the old text line.
        hint.BeginListing();
        hint.RebuildFromText(c.text);
        EXPECT_EQ(Describe(hint.members), c.members);
        std::vector<std::string> unplaced;
        for (const auto& hunk : hint.EndListing())
            unplaced.push_back(hunk->title);
        EXPECT_EQ(unplaced, c.unplaced);
    }
}

TEST(HintText, LongLinesAreStoredThroughWrapPiece)
{
    HintHunk hint(nullptr);
    hint.BeginListing();
    std::string line = ">> ";
    // The loop ends at 153 characters, 3 for the mark and 30 times 5. The blank at index 77
    // becomes the backslash, which leaves pieces of 78 and 75.
    while (line.size() < 150)
        line += "hint ";
    hint.RebuildFromText(line);
    ASSERT_EQ(hint.members.size(), 2u);
    EXPECT_TRUE(hint.members[0].line()->text.ends_with('\\'));
    EXPECT_EQ(BuildHintText(hint.members).text, line); // the cut blank comes back
    hint.EndListing();
}

TEST(HintText, WhileListedNewHunksStayOwnedUntilAReferencePlacesThem)
{
    HintHunk hint(nullptr);
    hint.BeginListing();
    auto added = std::make_unique<CommentHunk>(&hint);
    added->title = "Pasted";
    hint.AppendListed(std::move(added));
    EXPECT_EQ(hint.ListedCount(), 1u);
    EXPECT_TRUE(hint.members.empty());
    hint.RebuildFromText(">> hint\nHUNK");
    EXPECT_EQ(Describe(hint.members), (std::vector<std::string>{"| >> hint", "HUNK Pasted"}));
    EXPECT_TRUE(hint.EndListing().empty());
    EXPECT_EQ(hint.ListedCount(), 1u); // members again
}

} // namespace
} // namespace zov
