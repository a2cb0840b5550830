// The outline as a reader meets it: a question's hints, the layouts of texts, a picture's hot
// spots and overlays, the walk over a whole outline, a question revealed step by step, and the
// titles met before any hint.

#include "publish/reader_reveal.h"
#include "publish/reader_titles.h"
#include "publish/reader_walk.h"

#include "model/hunks.h"
#include "source/outline_dump.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <string>

namespace zov {
namespace {

using test::Read;

// Joins the lines that ForEachTypedLine hands over with "/", so expected values fit in one short
// string. The separator goes in only once something has been collected, so empty lines at the very
// start leave no trace in the result, while later ones show as "//".
std::string TypedLines(const ReaderText& text)
{
    std::string out;
    ForEachTypedLine(text, [&](std::string_view line) {
        if (!out.empty())
            out += '/';
        out += line;
    });
    return out;
}

// The hints of a view: " | " between hints, " + " between the pieces of one, a text's typed
// lines joined by "/", an embedded hunk as <CODE title>.
std::string Series(const ReaderView& view)
{
    // The three separators are what let one string prove both where hints are cut and which pieces
    // each one holds: "a + <LINK in a> | b" is two hints, the first of two pieces.
    std::string out;
    for (const ReaderHint& hint : view.hints) {
        if (!out.empty())
            out += " | ";
        for (std::size_t i = 0; i < hint.pieces.size(); ++i) {
            if (i > 0)
                out += " + ";
            const ReaderPiece& piece = hint.pieces[i];
            // A set hunk pointer decides the case, and the piece's text is read only when there is
            // no hunk.
            out += piece.hunk ? "<" + piece.hunk->KindCode() + " " + piece.hunk->title + ">"
                              : TypedLines(piece.text);
        }
    }
    return out;
}

TEST(ReaderView, AQuestionsHintsOneAfterTheOther)
{
    struct Case
    {
        const char* name;
        // Spliced in right below "[HINT] Q", so each line needs its two spaces of indentation to
        // count as a member of Q; payload of an embedded hunk needs four.
        std::string members; // the hint's payload lines, at level 1
        std::string series;
    };
    // In the first case ">> a" opens one hint and ">> b" the next, and the unmarked line joins the
    // hint already open, giving "a | b/more of b". In the C++ strings "\\\n" is a single backslash
    // at the end of a line, the sign that the piece goes on in the next one.
    const Case cases[] = {
        {"each mark starts a hint, and is not shown", "  `>> a\n  `>> b\n  `more of b\n",
         "a | b/more of b"},
        {"a piece that goes on is no mark, though it begins like one",
         "  `>> a long line that was cut\\\n  `>> here\n", "a long line that was cut >> here"},
        {"what comes before the first mark is a hint of its own", "  `intro\n  `>> a\n",
         "intro | a"},
        {"an embedded hunk starts a hint or stands in one",
         "  `>> a\n  [LINK] in a\n  >> [GIFA] g\n    pic.gif\n  `after g\n",
         "a + <LINK in a> | <GIFA g> + after g"},
        {"a hunk right after a piece that goes on ends its line",
         "  `>> a\\\n  [SOUN] s\n    s.wav\n  `b\n", "a + <SOUN s> + b"},
        {"hints that show nothing are left out", "  `>> \n  `>> a\n  `>>   \n  `   \n  `>> \n",
         "a"},
        {"blank lines inside a hint stay", "  `>> a\n  ` \n  `b\n", "a/ /b"},
        {"a hint without members has none", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept in a variable for the whole pass, because Series still follows the view's hunk
        // pointers after ReadHunk has returned.
        const auto document = Read("[HINT] Q\n" + c.members);
        ReaderView view;
        ReadHunk(*document->root, view);
        EXPECT_EQ(view.kind, ReaderKind::Question);
        EXPECT_EQ(view.title, "Q");
        EXPECT_EQ(Series(view), c.series);
    }
}

TEST(ReaderView, TextsKeepTheirLayout)
{
    // The first number switches preformatting and the second wrapping, independently of each
    // other, so the four combinations give four layouts.
    EXPECT_EQ(TextHunkLayout(0, 0), TextLayout::Unwrapped);
    EXPECT_EQ(TextHunkLayout(1, 0), TextLayout::Preformatted);
    EXPECT_EQ(TextHunkLayout(0, 1), TextLayout::Wrapped);
    EXPECT_EQ(TextHunkLayout(1, 1), TextLayout::PreformattedWrapped);
    EXPECT_EQ(TextHunkLayout(7, 0), TextLayout::Preformatted); // any digit but 0 is on

    // The line "1 0" under the TEXT hunk holds its two layout numbers and is not part of the text:
    // it selects Preformatted, as TextHunkLayout(1, 0) does above. The COMM hunk has no such line
    // and is expected to come out Wrapped.
    const auto document =
        Read("[SUBJ] R\n  [TEXT] t\n    1 0\n    `  indented\n    `cut here\\\n    `and on\\\n"
             "  [COMM] c\n    `one\n");
    ReaderView view;
    ReadHunk(*document->root->members()[0].hunk(), view);
    EXPECT_EQ(view.kind, ReaderKind::Text);
    EXPECT_EQ(view.text.layout, TextLayout::Preformatted);
    // A last piece that goes on into nothing ends the text without its backslash.
    EXPECT_EQ(TypedLines(view.text), "  indented/cut here and on");
    // The same view is filled again on purpose: layout and text of the second hunk must replace
    // those of the first, not add to them.
    ReadHunk(*document->root->members()[1].hunk(), view);
    EXPECT_EQ(view.text.layout, TextLayout::Wrapped);
    EXPECT_EQ(TypedLines(view.text), "one");
}

TEST(ReaderView, APictureWithHotSpotsOverlaysAndText)
{
    // Four members give four pieces in document order, with the text line at index 1. Only the two
    // members with a rectangle in their header become spots, so BLAN is a piece but no spot. The
    // rectangle of "reversed" names its lower right corner first and must come out sorted: left
    // 200, top 10, right 260, bottom 120.
    const auto document = Read("[HYPE] P\n  ART\\P.PNG\n"
                               "  [OVER] flag [(5, 5), (25, 40)]\n    12 -30\n    F.PNG\n"
                               "  `a line among the children\n"
                               "  [COMM] reversed [(260, 120), (200, 10)]\n    `t\n"
                               "  [BLAN] no spot\n");
    ReaderView view;
    ReadHunk(*document->root, view);
    EXPECT_EQ(view.kind, ReaderKind::HotPicture);
    EXPECT_EQ(view.file, "ART\\P.PNG");
    ASSERT_EQ(view.pieces.size(), 4u);
    EXPECT_EQ(TypedLines(view.pieces[1].text), "a line among the children");
    ASSERT_EQ(view.spots.size(), 2u);
    EXPECT_EQ(view.spots[0].child->title, "flag");
    EXPECT_EQ((std::vector<int>{view.spots[1].left, view.spots[1].top, view.spots[1].right,
                                view.spots[1].bottom}),
              (std::vector<int>{200, 10, 260, 120}));
    ASSERT_EQ(view.overlays.size(), 1u);
    EXPECT_EQ(view.overlays[0].x, 12);
    // The overlay's position may be negative, and the sign has to survive reading.
    EXPECT_EQ(view.overlays[0].y, -30);

    // The child is a hunk of the document, not a part of the view, so the reference stays good
    // while ReadHunk empties the very list it was taken from.
    ReadHunk(*view.spots[0].child, view);
    EXPECT_EQ(view.kind, ReaderKind::Overlay);
    EXPECT_EQ(view.file, "F.PNG");
    EXPECT_TRUE(view.pieces.empty() && view.spots.empty()); // nothing left of the picture
}

// The walk's events, one line each.
class Trace : public ReaderVisitor
{
public:
    // Indentation shows the depth, two spaces a level with the root at none. The arrow part
    // appears only where the view has a target, as the links in the expected trace do.
    void Enter(const ReaderView& view, const ReaderPlace& place) override
    {
        Line(place.depth) += "enter " + view.hunk->KindCode() + " " + std::string(view.title) +
                             (view.target ? " -> " + view.target->title : "") + "\n";
    }
    // This event comes without a place, so its line starts at the margin whatever the depth. The
    // index counts from 0 and is printed from 1.
    void BeginHint(const ReaderView& view, std::size_t index) override
    {
        out +=
            "hint " + std::to_string(index + 1) + " of " + std::to_string(view.hints.size()) + "\n";
    }
    void Text(const ReaderText& text, const ReaderPlace& place) override
    {
        Line(place.depth) += "text " + TypedLines(text) + "\n";
    }
    void Leave(const ReaderView& view, const ReaderPlace& place) override
    {
        Line(place.depth) += "leave " + std::string(view.title) + "\n";
    }
    std::string out;

private:
    // Appends the indentation and returns out itself, so that the caller's += continues the same
    // line.
    std::string& Line(std::size_t depth) { return out += std::string(2 * depth, ' '); }
};

TEST(ReaderWalk, EveryHunkOnceInDocumentOrder)
{
    // The expected trace below is tied to the contents of this data file; a change to either needs
    // the matching change to the other.
    const auto document = Read(test::Slurp(std::string(ZOV_TEST_DATA_DIR) + "/every_kind.95a"));
    Trace trace;
    WalkAsReader(*document->root, trace);
    // A link is entered and left at once with its target only named: "Back to the start" points at
    // the root, and following it would never end. Members of a hint lie one level below their
    // question, so the texts of a question at depth 2 are indented by six spaces.
    EXPECT_EQ(trace.out, "enter SUBJ Tutorial Quest\n"
                         "  enter COMM Welcome\n"
                         "  leave Welcome\n"
                         "  enter CRED Thanks\n"
                         "  leave Thanks\n"
                         "  enter SUBJ Part One\n"
                         "    enter HINT How do I open the door?\n"
                         "hint 1 of 2\n"
                         "      text Have you looked under the mat?\n"
                         "hint 2 of 2\n"
                         "      text The key is under the mat.\n"
                         "    leave How do I open the door?\n"
                         "    enter NEST Where is the lamp?\n"
                         "hint 1 of 3\n"
                         "      text It is in the cellar.\n"
                         "hint 2 of 3\n"
                         "      enter GIFA Map of the cellar\n"
                         "      leave Map of the cellar\n"
                         "      text The lamp stands in the corner.\n"
                         "      enter LINK See the door -> How do I open the door?\n"
                         "      leave See the door\n"
                         "hint 3 of 3\n"
                         "      enter SOUN Creaking door\n"
                         "      leave Creaking door\n"
                         "    leave Where is the lamp?\n"
                         "    enter BLAN -\n"
                         "    leave -\n"
                         "  leave Part One\n"
                         "  enter HYPE Castle picture\n"
                         "    enter OVER Flag\n"
                         "    leave Flag\n"
                         "    enter COMM Tower\n"
                         "    leave Tower\n"
                         "  leave Castle picture\n"
                         "  enter TEXT Walkthrough\n"
                         "  leave Walkthrough\n"
                         "  enter LINK Back to the start -> Tutorial Quest\n"
                         "  leave Back to the start\n"
                         "leave Tutorial Quest\n");
}

TEST(ReaderWalk, AnOutlineThousandsOfLevelsDeepCostsNoStack)
{
    // Hints inside hints, as deep as no file could hold them but the editor can make them.
    auto root = std::make_unique<HintHunk>();
    // Points at the innermost hunk so far, while root owns the whole chain through its members.
    Hunk* at = root.get();
    constexpr std::size_t kDepth = 20000;
    // Starts at 1 because the root is the first level: 19999 rounds make 20000 hunks, the deepest
    // at depth 19999.
    for (std::size_t i = 1; i < kDepth; ++i) {
        at->AppendText(">> step");
        auto inner = std::make_unique<HintHunk>();
        // Does for a hunk what the ">>" in front of "[HINT]" does in a file, so each level but the
        // last has two hints, the step and the next question.
        inner->startsHint = true;
        // The move leaves inner empty, so the way down has to go through the reference that
        // AppendMember returns.
        at = &at->AppendMember(std::move(inner));
    }
    class Deepest : public ReaderVisitor
    {
    public:
        void Enter(const ReaderView&, const ReaderPlace& place) override
        {
            ++entered;
            deepest = std::max(deepest, place.depth);
        }
        std::size_t entered = 0, deepest = 0;
    } visitor;
    // The walk must keep its own record of open hunks rather than call itself per level, or this
    // depth could exhaust the call stack.
    WalkAsReader(*root, visitor);
    EXPECT_EQ(visitor.entered, kDepth);
    EXPECT_EQ(visitor.deepest, kDepth - 1);
}

// What the reader sees of a question: "#N" where step N begins, "[TITLE" and "]" around a
// question met in a hint, "<TITLE>" for any other hunk, texts as typed.
class Revealed : public RevealVisitor
{
public:
    void Enter(const ReaderView& view, const ReaderPlace& place) override
    {
        // The question being walked gets no token of its own; only what is met inside it does.
        if (place.depth == 0)
            return;
        Add(view.kind == ReaderKind::Question ? "[" + std::string(view.title)
                                              : "<" + std::string(view.title) + ">");
    }
    // Steps are printed as they arrive, counted from 0, unlike the hints in Trace.
    void BeginStep(std::size_t step) override { Add("#" + std::to_string(step)); }
    void Text(const ReaderText& text, const ReaderPlace&) override { Add(TypedLines(text)); }
    void Leave(const ReaderView& view, const ReaderPlace& place) override
    {
        // Has to mirror the conditions in Enter, or the brackets would no longer pair up.
        if (place.depth > 0 && view.kind == ReaderKind::Question)
            Add("]");
    }
    std::string out;

private:
    void Add(const std::string& token) { out += (out.empty() ? "" : " ") + token; }
};

TEST(ReaderReveal, HintsComeOneStepAtATimeNestedOnesInTheirTurn)
{
    // Six steps in all: one, two, i1, i2, i3, four. The third hint of Q and i1 share step 2, since
    // a hint that opens with a question shows that question's first hint along with it. The hints
    // x and y belong to a question inside a SUBJ hunk and count for nothing here.
    const auto document = Read("[HINT] Q\n"
                               "  `>> one\n"
                               "  `>> two\n"
                               "  >> [HINT] inner\n"
                               "    `>> i1\n"
                               "    `>> i2\n"
                               "    `>> i3\n"
                               "  `after inner\n"
                               "  [SUBJ] place\n"
                               "    [HINT] not part of Q\n"
                               "      `>> x\n"
                               "      `>> y\n"
                               "  `>> four\n");
    const std::pair<std::size_t, std::string> cases[] = {
        {0, ""},
        {1, "#0 one"},
        {2, "#0 one #1 two"},
        // The inner question comes with its first hint; the rest of the hint holding it is in
        // view at once, its further hints wait.
        {3, "#0 one #1 two #2 [inner i1 ] after inner <place>"},
        {4, "#0 one #1 two #2 [inner i1 #3 i2 ] after inner <place>"},
        {6, "#0 one #1 two #2 [inner i1 #3 i2 #4 i3 ] after inner <place> #5 four"},
        {99, "#0 one #1 two #2 [inner i1 #3 i2 #4 i3 ] after inner <place> #5 four"},
    };
    for (const auto& [revealed, seen] : cases) {
        SCOPED_TRACE(revealed);
        Revealed visitor;
        // The return value is the total number of steps, the same 6 whether none, some or more
        // than all of them are revealed, so a caller can learn the total from any call.
        EXPECT_EQ(WalkRevealed(*document->root, revealed, visitor), 6u);
        EXPECT_EQ(visitor.out, seen);
    }

    // A hint of blanks alone is dropped before steps are counted, so even asking for five yields
    // no step and no event with a token.
    const auto empty = Read("[HINT] nothing\n  `>>  \n");
    Revealed visitor;
    EXPECT_EQ(WalkRevealed(*empty->root, 5, visitor), 0u);
    EXPECT_EQ(visitor.out, "");
}

TEST(ReaderTitles, SubjectsPicturesAndQuestionsWithoutWhatHintsHold)
{
    // The COMM hunk is neither subject, picture nor question and is left out. The nested HINT and
    // the embedded SUBJ are of listed kinds, but they are members of a question, where the listing
    // does not go.
    const auto document = Read("[SUBJ] R\n"
                               "  [COMM] c\n"
                               "    `text\n"
                               "  [SUBJ] S\n"
                               "    [HINT] Where is the key? Under the mat\n"
                               "      `>> Look down.\n"
                               "      [HINT] nested, part of the hint\n"
                               "        `>> n\n"
                               "      [SUBJ] embedded, part of the hint\n"
                               "  [HYPE] P\n"
                               "    P.PNG\n"
                               "    [HINT] spot [(1, 1), (5, 5)]\n"
                               "      `>> s\n");
    std::string listed;
    for (const ReaderTitle& title : QuestionTitles(*document->root))
        listed += std::string(title.depth, '.') + title.hunk->title + "\n";
    EXPECT_EQ(listed, "R\n.S\n..Where is the key? Under the mat\n.P\n..spot\n");
}

} // namespace
} // namespace zov
