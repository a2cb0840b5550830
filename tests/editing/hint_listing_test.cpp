/*
 * Checks how a hint's members turn into the text its window edits and back again. BuildHintText
 * joins cut pieces and writes a reference line for each embedded hunk; HintListing::Store goes the
 * other way and gives the listed hunks, in order, to the reference lines it meets. While a
 * HintListing is open, the hint's list may hold hunks that are not among its members. Ending the
 * session, by End or by the destructor, leaves only the placed ones in the hint.
 */
#include "editing/hint_listing.h"
#include "fakes/fake_windows.h"
#include "model/document.h"
#include "model/hunks.h"
#include "model/text_ops.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

// Members as one line each: "| text" for a text line, "HUNK <title>" or ">> HUNK <title>".
std::vector<std::string> Describe(const Members& members)
{
    std::vector<std::string> out;
    for (const Member& member : members) {
        // The mark ">> " comes from the hunk's own flag here, so a wrong startsHint after a Store
        // shows up in the comparison.
        if (const Hunk* hunk = member.hunk())
            out.push_back((hunk->startsHint ? ">> HUNK " : "HUNK ") + hunk->title);
        else
            out.push_back("| " + std::string(member.text()));
    }
    return out;
}

// Gives the same form for members that are not stored yet, so one expected list serves both. The
// mark is read from the entry, as the hunk still has the flag of its last store.
std::vector<std::string> Describe(const std::vector<UnstoredMember>& members)
{
    std::vector<std::string> out;
    for (const UnstoredMember& member : members) {
        if (member.hunk)
            out.push_back((member.startsHint ? ">> HUNK " : "HUNK ") + member.hunk->title);
        else
            out.push_back("| " + member.text);
    }
    return out;
}

void AddTitled(Hunk& hint, const char* title, bool startsHint = false)
{
    auto hunk = std::make_unique<CommentHunk>();
    hunk->title = title;
    hunk->startsHint = startsHint;
    // Title and flag are set before this line because the move hands the hunk to the hint and
    // leaves the local pointer empty.
    hint.AppendMember(std::move(hunk));
}

TEST(HintText, TextFormOfTheMembers)
{
    HintHunk hint;
    // A hint without members does not give an empty text but the ">> " that opens a hint line.
    EXPECT_EQ(BuildHintText(hint.members()).text, ">> ");

    hint.AppendText(">> first part of a long line\\");
    hint.AppendText("and its end");
    AddTitled(hint, "A", true);
    hint.AppendText(">> last");
    AddTitled(hint, "B");
    const HintText form = BuildHintText(hint.members());
    // The backslash at the cut comes back as one blank. A reference line ends in a line break even
    // when it is the last, which a text line does not.
    EXPECT_EQ(form.text, ">> first part of a long line and its end\n>> HUNK\n>> last\nHUNK\n");
    ASSERT_EQ(form.hunks.size(), 2u);
    EXPECT_EQ(form.hunks[0]->title, "A");
    EXPECT_EQ(form.hunks[1]->title, "B");
    EXPECT_EQ(CountReferenceLines(form.text), 2u);

    // A piece cut right before a hunk does not pull the reference line onto its own.
    HintHunk cut;
    cut.AppendText(">> cut before a hunk\\");
    AddTitled(cut, "C");
    cut.AppendText("ends in a piece\\");
    // What a final backslash turns into depends on what follows: the line break before the
    // reference line in the first piece, a blank at the end of the text in the last.
    EXPECT_EQ(BuildHintText(cut.members()).text, ">> cut before a hunk\nHUNK\nends in a piece ");
}

TEST(HintText, EveryCharacterOfTheTextLinesHasItsPlaceInTheText)
{
    // "HUNK" and ">> HUNK" stand for embedded hunks, every other entry for a text line.
    const std::vector<std::vector<std::string>> rows = {
        {">> first piece\\", "and the rest", ">> HUNK", ">> next"},
        {"HUNK", "a\\", "HUNK", "b", " ", ">> HUNK", "c\\"},
        {"one\\", "two\\", "three", "", ">> four"},
    };
    for (const auto& lines : rows) {
        HintHunk hint;
        for (const std::string& line : lines) {
            if (line == "HUNK" || line == ">> HUNK")
                AddTitled(hint, "hunk", line == ">> HUNK");
            else
                hint.AppendText(line);
        }
        const std::string text = BuildHintText(hint.members()).text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (hint.members()[i].IsHunk())
                continue;
            std::string_view line = lines[i];
            // The backslash is left out because it is not in the text itself; a blank or a line
            // break stands in its place.
            if (line.ends_with('\\'))
                line.remove_suffix(1);
            for (std::size_t k = 0; k < line.size(); ++k) {
                SCOPED_TRACE(text + " @" + std::to_string(i) + "," + std::to_string(k));
                // Takes the member's index and the offset in it. In the first row, ">> first
                // piece" fills 0 to 13 and the blank of the cut is 14, so member 1 at offset 0
                // gives 15.
                const std::size_t at = HintTextPosition(hint.members(), i, k);
                // This one is an ASSERT because the next line reads the text at that position,
                // which must not lie past its end.
                ASSERT_LT(at, text.size());
                EXPECT_EQ(text[at], line[k]);
            }
        }
    }
}

TEST(HintText, StoringFollowsTheReferenceLines)
{
    struct Case
    {
        const char* name;
        const char* text;
        std::vector<std::string> members;
        std::vector<std::string> dropped; // listed hunks that no reference reached
    };
    // References are served in order until the listed hunks run out, so the third "HUNK" for two
    // hunks stores nothing. A hunk takes its ">> " from the line that places it: A was added
    // without the mark and has it after ">> HUNK".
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
        Document document;
        document.ReplaceRoot(std::make_unique<SubjectHunk>());
        auto owned = std::make_unique<HintHunk>();
        HintHunk& hint = static_cast<HintHunk&>(document.root->AppendMember(std::move(owned)));
        hint.AppendText(">> old text");
        AddTitled(hint, "A");
        AddTitled(hint, "B");
        test::FakeHost host{document};
        document.root->OpenWindow(host);
        std::vector<std::string>& rootEntries = host.windows.front()->entries;
        // The list is filled by hand with the root's single member, so that a later change of the
        // entry can only come from storing.
        rootEntries = {DisplayLine(hint)};
        HintListing listing(hint, document, host);
        EXPECT_EQ(listing.initialText(), ">> old text\nHUNK\nHUNK\n");
        // What the recovery copy takes without storing is what storing gives.
        EXPECT_EQ(Describe(MembersOnStore(hint, c.text)), c.members);
        EXPECT_EQ(Describe(hint.members()),
                  (std::vector<std::string>{"| >> old text", "HUNK A", "HUNK B"}));
        listing.Store(c.text);
        EXPECT_EQ(Describe(hint.members()), c.members);
        // The parent's window shows the kind code the members give, "NEST" or "HINT".
        EXPECT_EQ(rootEntries.front(), DisplayLine(hint));
        // Listed hunks without a reference line stay listed until the session ends, and then
        // leave the hint (the document keeps them).
        std::vector<std::string> dropped;
        for (Hunk* listed : hint.ListedChildren()) {
            std::size_t position = 0;
            // The position itself is not used. A listed hunk that has none among the members is
            // one that no reference line reached.
            if (!listed->PositionInParent(position))
                dropped.push_back(listed->title);
        }
        EXPECT_EQ(dropped, c.dropped);
        listing.End();
        EXPECT_FALSE(hint.IsListing());
        // Ending the session takes the unplaced hunks off the list: with one reference for two
        // hunks, 2 - 1 leaves 1.
        EXPECT_EQ(hint.ListedCount(), 2u - c.dropped.size());
    }
}

// Dropping the unplaced hunks at once (a save that the user allowed to lose them): they leave
// the hint and its window's list, the document keeps them, and the placed ones stay.
TEST(HintText, UnplacedHunksDropOutOfTheListAndTheDocumentKeepsThem)
{
    Document document;
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    auto& hint = static_cast<HintHunk&>(document.root->AppendMember(std::make_unique<HintHunk>()));
    AddTitled(hint, "A");
    AddTitled(hint, "B");
    AddTitled(hint, "C");
    test::FakeHost host{document};
    hint.OpenWindow(host);
    auto& window = *host.windows.front();
    window.entries = {"COMM: A", "COMM: B", "COMM: C"};
    HintListing listing(hint, document, host);
    // Fetched before storing, because B leaves the list there and could not be found through the
    // hint afterwards.
    Hunk* b = hint.ListedAt(1);
    // The single reference line goes to A, so B and C are unplaced and must leave at once, without
    // waiting for End.
    listing.StoreAndDropUnplaced(">> one\nHUNK\n");
    EXPECT_EQ(Describe(hint.members()), (std::vector<std::string>{"| >> one", "HUNK A"}));
    EXPECT_EQ(hint.ListedCount(), 1u);
    EXPECT_EQ(window.entries, std::vector<std::string>{"COMM: A"});
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FALSE(document.InOutline(*b));
    EXPECT_EQ(b->title, "B"); // alive, kept by the document
    listing.End();
    // End has nothing more to drop here and must leave A in place.
    EXPECT_EQ(hint.ListedCount(), 1u);
}

TEST(HintText, LongLinesAreStoredThroughWrapPiece)
{
    Document document;
    HintHunk hint;
    UndoStack steps{document};
    HintListing listing(hint, document, steps);
    std::string line = ">> ";
    // Starting from 3 characters, thirty times "hint " makes 153, the last of them a blank.
    // Comparing the whole line below therefore also checks that a blank at its end is kept.
    while (line.size() < 150)
        line += "hint ";
    listing.Store(line);
    ASSERT_EQ(hint.members().size(), 2u);
    EXPECT_TRUE(hint.members()[0].text().ends_with('\\'));
    EXPECT_EQ(BuildHintText(hint.members()).text, line); // the cut blank comes back
}

TEST(HintText, WhileListedNewHunksStayTheHintsUntilAReferencePlacesThem)
{
    Document document;
    HintHunk hint;
    UndoStack steps{document};
    {
        HintListing listing(hint, document, steps);
        auto added = std::make_unique<CommentHunk>();
        added->title = "Pasted";
        // During a session a new hunk goes on the list only. It becomes a member when a stored
        // text has a reference line for it.
        hint.AppendListed(std::move(added));
        EXPECT_EQ(hint.ListedCount(), 1u);
        EXPECT_TRUE(hint.members().empty());
        listing.Store(">> hint\nHUNK");
        EXPECT_EQ(Describe(hint.members()), (std::vector<std::string>{"| >> hint", "HUNK Pasted"}));
    } // the session ends with its window
    EXPECT_FALSE(hint.IsListing());
    // Outside a session the list is made of the embedded members, so the placed hunk is still
    // counted.
    EXPECT_EQ(hint.ListedCount(), 1u); // members again
}

} // namespace
} // namespace zov
